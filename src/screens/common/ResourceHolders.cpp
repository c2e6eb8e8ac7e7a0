/*
 * Checks at start-up that the needed assets exist, then reads each JSON table of the data folder
 * into memory, so that a later fetch by name is a map lookup and touches no disk. The constructor
 * throws at the first missing asset or malformed table. Only an unknown name is let through, with
 * a log entry and an empty text.
 */
#include "screens/common/ResourceHolders.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Log.h"

namespace Trovane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view RequiredAssets[] = {
    "art/artifacts", "art/commanders",      "art/icons",          "art/invaders", "art/modifiers",
    "art/pilots",    "audio/project.sound", "input/actions.json", "text/en",      "data/constellations.json",
};

}  // namespace

ResourceHolders::ResourceHolders(const fs::path& assetFolder) : _assetFolder(assetFolder) {
  for (const std::string_view asset : RequiredAssets) {
    const fs::path path = assetFolder / asset;
    if (!fs::exists(path)) throw std::runtime_error(fmt::format("Missing asset: {}", path.string()));
  }
  // The list above names a file in data, so the folder is known to exist here. Subfolders are not
  // entered.
  for (const fs::path& file : fs::directory_iterator(assetFolder / "data")) {
    if (file.extension() != ".json") continue;
    // A file that cannot be read becomes an empty text, which is not valid JSON, so it too is
    // reported as damaged.
    std::string text = ReadFile(file).value_or("");
    if (!nlohmann::json::accept(text)) throw std::runtime_error(fmt::format("Damaged asset: {}", file.string()));
    _tables.emplace(file.stem(), std::move(text));
  }
}

fs::path ResourceHolders::FindAssetFolder() {
  // The link names the running program itself, so the result does not depend on the working
  // directory.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  fs::path beside = programFolder / "assets";
  fs::path installed = programFolder.parent_path() / "share/grelvash";
  if (fs::is_directory(beside)) return beside;
  if (fs::is_directory(installed)) return installed;
  throw std::runtime_error(
      fmt::format("Missing assets: they are in neither {} nor {}", beside.string(), installed.string()));
}

const std::string& ResourceHolders::Get(std::string_view name) {
  const auto& tables = Instance()._tables;
  const auto found = tables.find(name);
  if (found != tables.end()) return found->second;
  Log::Error("ResourceHolder of type {} not found", name);
  // Static, because the caller gets a reference that must outlive this call.
  static const std::string none;
  return none;
}

}  // namespace Trovane
