#include "services/ServiceSettings.h"

#include <array>
#include <optional>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Log.h"
#include "rules/core/DataManager.h"
#include "services/reports/HttpPost.h"

namespace Trovane {
namespace {

constexpr std::size_t MaxFileSize = 64 << 10;

enum class Address { None, Link, Endpoint };

struct Setting {
  const char* Key;
  std::string ServiceSettings::* Field;
  Address Kind = Address::None;
};

constexpr std::array Settings{
    Setting{"reportEndpoint", &ServiceSettings::ReportEndpoint, Address::Endpoint},
    Setting{"reportPingEndpoint", &ServiceSettings::ReportPingEndpoint, Address::Endpoint},
    Setting{"reportProjectId", &ServiceSettings::ReportProjectId},
    Setting{"attributionKey", &ServiceSettings::AttributionKey},
    Setting{"attributionSecret", &ServiceSettings::AttributionSecret},
    Setting{"communityLink", &ServiceSettings::CommunityLink, Address::Link},
    Setting{"chineseCommunityLink", &ServiceSettings::ChineseCommunityLink, Address::Link},
};

std::string Trimmed(const std::string& text) {
  constexpr std::string_view Blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(Blanks);
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

/// The address as it will be sent to, as far as can be told before the project is known.
std::string WithPlaceholderFilled(std::string url) {
  if (const std::size_t at = url.find(ServiceSettings::ProjectPlaceholder); at != std::string::npos) {
    url.replace(at, ServiceSettings::ProjectPlaceholder.size(), "project");
  }
  return url;
}

std::string Read(const nlohmann::json& json, const Setting& setting) {
  const auto entry = json.find(setting.Key);
  if (entry == json.end() || entry->is_null()) return {};
  if (!entry->is_string()) {
    Log::Warning("{}: {} is not a text and is ignored", ServiceSettings::FileName, setting.Key);
    return {};
  }
  std::string value = Trimmed(entry->get<std::string>());
  if (setting.Kind != Address::None && !value.empty() && !value.starts_with("https://") &&
      !value.starts_with("http://")) {
    Log::Warning("{}: {} is not a web address and is ignored", ServiceSettings::FileName, setting.Key);
    return {};
  }
  // A report carries the player's saves, words and screen; a link only opens in the browser, which has its own say.
  if (setting.Kind == Address::Endpoint && !value.empty() && !IsPrivateEndpoint(WithPlaceholderFilled(value))) {
    Log::Warning("{}: {} is refused: reports go over https, or in the clear only to this machine",
                 ServiceSettings::FileName, setting.Key);
    return {};
  }
  return value;
}

/// Moves a file that cannot serve out of the way, as the saves do with theirs, so that it is not warned of at every
/// start, and is kept for whoever wrote it.
void SetAside(const std::filesystem::path& file) {
  try {
    SetFileAside(file);
  } catch (const std::system_error& error) {
    Log::Warning("{} cannot be set aside: {}", ServiceSettings::FileName, error.what());
  }
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& dataFolder) {
  ServiceSettings settings;
  if (dataFolder.empty()) return settings;
  const std::filesystem::path file = dataFolder / FileName;
  std::optional<std::string> text;
  try {
    text = ReadFile(file, MaxFileSize);
  } catch (const std::system_error& error) {
    Log::Warning("{} cannot be read and is set aside: {}", FileName, error.what());
    SetAside(file);
    return settings;
  }
  if (!text) return settings;
  // The parser's own message quotes the text around a mistake, which may be the secret.
  const auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    Log::Warning("{} is not a JSON object and is set aside", FileName);
    SetAside(file);
    return settings;
  }
  // A value of the wrong kind is only ignored: the file is the operator's, which the game never writes again, so
  // setting it aside would lose its good values too.
  for (const Setting& setting : Settings) settings.*setting.Field = Read(json, setting);
  return settings;
}

const std::string& ServiceSettings::CurrentCommunityLink() const {
  return DataManager::IsChineseLanguageSelected() ? ChineseCommunityLink : CommunityLink;
}

}  // namespace Trovane
