#include "screens/shell/AlreadyRunning.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include <SDL.h>
#include <fmt/core.h>

#include "base/Files.h"
#include "base/Log.h"
#include "rules/core/DataManager.h"
#include "rules/core/saves/RecordJson.h"
#include "rules/core/saves/SavePaths.h"
#include "screens/common/LocalizationUtils.h"

namespace Trovane {
namespace {

constexpr std::string_view MessageKey = "AlreadyRunning_Misc";

/// The folder of the language that the settings name, read and never written: they are the other game's.
std::string_view LanguageFolder(const std::filesystem::path& saveFolder) {
  try {
    const auto text = ReadFile(saveFolder / SaveManager::SettingsDataSaveName);
    if (!text) return KnownLocales[0].Folder;
    const std::string language = ParseSettings(*text).Language;
    const auto* found = std::ranges::find(KnownLocales, language, &Locale::Name);
    return found != std::ranges::end(KnownLocales) ? found->Folder : KnownLocales[0].Folder;
  } catch (const std::exception&) {
    // Settings that cannot be read, perhaps as the other game replaces them, name no language.
    return KnownLocales[0].Folder;
  }
}

}  // namespace

std::string AlreadyRunningMessage(const std::filesystem::path& textFolder, const std::filesystem::path& saveFolder) {
  const std::string_view folder = LanguageFolder(saveFolder);
  for (const std::string_view language : {folder, KnownLocales[0].Folder}) {
    const auto table = LocalizationUtils::ReadTable(textFolder / language);
    if (const auto found = table.find(std::string(MessageKey)); found != table.end()) return found->second;
  }
  throw std::runtime_error(fmt::format("Damaged asset: the text {} is missing", MessageKey));
}

std::optional<FolderLock> OwnSaves(const Environment& environment, const std::filesystem::path& textFolder) {
  // The save folder of a game that is started with `--dev` is not the player's.
  DataManager::Reset(environment);
  const std::filesystem::path saveFolder = SaveManager::GetGeneralSavePath();
  DataManager::Reset();
  std::filesystem::path lockFile = saveFolder;
  lockFile += ".lock";
  std::optional<FolderLock> lock;
  try {
    lock = FolderLock::TryTake(lockFile);
  } catch (const std::exception& error) {
    // Saves that cannot even hold a lock file, on a read-only disk or in a folder that is not one, cannot be written by
    // any game: this one plays on, and says so when a save fails.
    Log::Warning("The saves are not locked: {}", error.what());
    return FolderLock();
  }
  if (lock) return lock;

  const std::string message = AlreadyRunningMessage(textFolder, saveFolder);
  // The box breaks the text into its lines; the error stream gets one.
  std::string line = message;
  std::ranges::replace(line, '\n', ' ');
  fmt::print(stderr, "grelvash: {}\n", line);
  // No window is open yet, and the box needs none. Without a display it fails, and the line above says it all.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Grelvash", message.c_str(), nullptr);
  return std::nullopt;
}

}  // namespace Trovane
