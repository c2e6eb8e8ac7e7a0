/*
 * Gathers facts about the machine as named texts, from the system's own calls first and from the
 * host last.
 */
#include "services/DeviceMetadata.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "rules/core/DataManager.h"

namespace Trovane {
namespace {

utsname DescribeSystem() {
  // Zeroed first, so the texts are empty if uname fails.
  utsname system{};
  uname(&system);
  return system;
}

}  // namespace

std::string PlatformName() { return DescribeSystem().sysname; }

NamedValues CollectDeviceMetadata(const ServiceHost& host) {
  const utsname system = DescribeSystem();
  // Shifting by 20 turns bytes into megabytes: 4194304 pages of 4096 bytes give 16384MB.
  NamedValues metadata{
      {"Platform", system.sysname},
      {"Version", DataManager::GetEnvironment().Version},
      {"OperatingSystem", fmt::format("{} {}", system.sysname, system.release)},
      {"Processor", system.machine},
      {"ProcessorCount", fmt::to_string(sysconf(_SC_NPROCESSORS_ONLN))},
      {"SystemMemory", fmt::format("{}MB", (sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE)) >> 20)},
  };
  std::ranges::move(host.DescribeDevice(), std::back_inserter(metadata));
  return metadata;
}

}  // namespace Trovane
