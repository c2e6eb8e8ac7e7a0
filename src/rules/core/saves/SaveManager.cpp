#include "rules/core/saves/SaveManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "base/Files.h"
#include "base/Log.h"
#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"
#include "rules/core/RunChoice.h"
#include "rules/core/saves/Backups.h"
#include "rules/core/saves/RecordJson.h"
#include "rules/core/saves/RunFile.h"
#include "rules/core/saves/SavePaths.h"
#include "rules/core/saves/Zip.h"

namespace Trovane::SaveManager {
namespace {

namespace fs = std::filesystem;
using DataManager::GetEnvironment;
using DataManager::SettingsData;

bool HasDataFolder() { return !GetEnvironment().DataFolder.empty(); }

fs::path CurrentProfilePath(bool isBackup = false) {
  return GetSaveProfilePath(SettingsData().SaveProfileIndex, isBackup);
}

/// Runs `action` and returns whether it got through. A failure is logged after `prefix`.
bool Guarded(std::string_view prefix, auto action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}{}", prefix, error.what());
    return false;
  }
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::vector<fs::path> ListFolders(const fs::path& parent) {
  std::vector<fs::path> folders;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(parent, ignored)) {
    if (entry.is_directory(ignored)) folders.push_back(entry.path());
  }
  std::ranges::sort(folders);
  return folders;
}

fs::path SetAsideName(fs::path file, int attempt = 1) {
  return file += attempt == 1 ? ".damaged" : fmt::format(".damaged{}", attempt);
}

/// Moves a file that could not be read out of the way of the next save. Earlier such files are kept too.
void SetAside(const fs::path& file) {
  int attempt = 1;
  while (Exists(SetAsideName(file, attempt))) ++attempt;
  if (fs::exists(file)) fs::rename(file, SetAsideName(file, attempt));
  DataManager::UnreadFiles().erase(file);
}

void Write(const fs::path& file, std::string_view content) {
  if (DataManager::UnreadFiles().contains(file)) SetAside(file);
  WriteFileAtomically(file, content, GetEnvironment().SaveDurability);
}

/// What `parse` makes of the file. Nothing when it is missing, or damaged and therefore set aside.
template <class Content>
std::optional<Content> Read(const fs::path& file, Content (*parse)(std::string_view)) {
  std::optional<Content> content;
  DataManager::UnreadFiles().erase(file);
  const bool isSound = Guarded(fmt::format("Error loading {}: ", file.string()), [&] {
    if (const std::optional<std::string> bytes = ReadFile(file)) content = parse(*bytes);
  });
  if (!isSound) {
    DataManager::UnreadFiles().insert(file);
    Guarded("Error setting a damaged file aside: ", [&] { SetAside(file); });
  }
  return content;
}

LoggerDataSO LoadProgress() {
  const fs::path file = CurrentProfilePath() / LoggerDataSaveName;
  if (auto progress = Read(file, ParseProgress)) return *std::move(progress);
  // A profile that never had the file is new, and any backups are those of a deleted one.
  const bool wasDamaged = Exists(file) || Exists(SetAsideName(file));
  const auto backup = wasDamaged ? ReadNewestBackup(CurrentProfilePath(true)) : std::nullopt;
  return backup ? ParseProgress(*backup) : LoggerDataSO{};
}

void DeleteRunSaves() {
  std::error_code ignored;
  fs::remove(CurrentProfilePath() / EncounterModelsSaveName, ignored);
}

std::string WithoutLetters(std::string version) {
  std::erase_if(version, [](unsigned char character) { return std::isalpha(character); });
  return version;
}

void CheckVersion() {
  const Environment& environment = GetEnvironment();
  SettingsDataSO& settings = SettingsData();
  const bool isForced = DataManager::Options().IsDevMode && DataManager::Options().AlwaysNewPatch;
  if (settings.Version == environment.Version && !isForced) return;

  // A hotfix changes only a letter, and brings no news.
  settings.HasNewNews = environment.Patch.HasNewNews &&
                        WithoutLetters(settings.Version.value_or("")) != WithoutLetters(environment.Version);
  if (environment.Patch.DeleteEntireRun) DeleteRunSaves();
}

void RestoreLoggerDataFromBackupProfileFolder(const fs::path& backupFolder, const fs::path& profileFolder) {
  const std::optional<std::string> backup = ReadNewestBackup(backupFolder);
  fs::create_directories(profileFolder);
  if (backup) Write(profileFolder / LoggerDataSaveName, *backup);
}

}  // namespace

bool SaveGame() {
  Log::Info("Saving game");
  DataManager::LoggerDataSO().FillInBlanks();
  SettingsData().Version = GetEnvironment().Version;
  if (!HasDataFolder()) return true;

  return Guarded("", [] {
    const std::string progress = SerializeAsTypedJson(DataManager::LoggerDataSO());
    Write(GetGeneralSavePath() / SettingsDataSaveName, SerializeAsTypedJson(SettingsData()));
    Write(CurrentProfilePath() / LoggerDataSaveName, progress);
    Write(CurrentProfilePath() / EncounterModelsSaveName, EncodeRunFile(DataManager::EncounterModels()));
    Guarded("Error backing up logger data: ",
            [&] { WriteBackup(CurrentProfilePath(true), progress, GetEnvironment().SaveDurability); });
  });
}

void LoadGame() {
  if (!HasDataFolder()) return;
  SettingsData() = Read(GetGeneralSavePath() / SettingsDataSaveName, ParseSettings).value_or(SettingsDataSO{});
  CheckVersion();
  LoadGameAtIndex(SettingsData().SaveProfileIndex);
}

void LoadGameAtIndex(int profileIndex) {
  Log::Info("Loading game at index {}", profileIndex);
  SettingsData().SaveProfileIndex = profileIndex;
  if (!HasDataFolder()) return;

  // Nothing of the previous profile may stay behind, however the load ends.
  LoggerDataSO& progress = DataManager::LoggerDataSO() = {};
  Guarded("", [&] { progress = LoadProgress(); });
  progress.FillInBlanks();
  SavedRuns& runs = DataManager::EncounterModels();
  runs = Read(CurrentProfilePath() / EncounterModelsSaveName, DecodeRunFile).value_or(SavedRuns{});

  // The progress may come from a backup that is older than the run.
  if (const auto& run = runs[SavePoint::Continuous]) progress.SetRunChoice(run->Choice);
  RunChoice::Current() = progress.GetRunChoice();

  Guarded("", [earned = progress.AchievementsEarned] {
    for (const AchievementName achievement : earned) DataManager::AchievementEarned().Emit(achievement);
  });
}

void RestoreFromBackupsIfNeeded() {
  if (!HasDataFolder()) return;
  if (!ListFolders(GetGeneralSavePath()).empty()) {
    Log::Info("Current profile's Logger data is blank?: False");
    return;
  }
  for (const fs::path& folder : ListFolders(GetBackupSavePath())) {
    Guarded("", [&] { RestoreLoggerDataFromBackupProfileFolder(folder, GetGeneralSavePath() / folder.filename()); });
  }
}

std::vector<int> GetSaveProfileIndices() {
  std::vector<int> indices;
  if (!HasDataFolder()) return indices;
  for (const fs::path& folder : ListFolders(GetGeneralSavePath())) {
    const std::string name = folder.filename().string();
    if (name.find(ProfileFolderPrefix) == std::string::npos) continue;
    if (name.back() >= '0' && name.back() <= '9') {
      indices.push_back(name.back() - '0');
    } else {
      Log::Error("Save profile doesn't have an integer suffix.");
    }
  }
  return indices;
}

void DeleteSaveProfile(int index) {
  const fs::path folder = GetSaveProfilePath(index);
  if (!HasDataFolder() || !fs::is_directory(folder)) {
    throw std::runtime_error(fmt::format("Trying to delete a save profile at index {} but it does not exist.", index));
  }
  fs::remove_all(folder);
}

bool SaveBindings(std::string_view bindingJson) {
  if (!HasDataFolder()) return true;
  return Guarded("Error saving the bindings: ",
                 [&] { Write(GetGeneralSavePath() / KeyBindingsSaveName, bindingJson); });
}

std::string LoadBindings() {
  std::string text;
  if (!HasDataFolder()) return text;
  Guarded("Error occurred while reading the file: ",
          [&] { text = ReadFile(GetGeneralSavePath() / KeyBindingsSaveName).value_or(""); });
  return text;
}

std::optional<std::string> GetZippedSavesAsBytes() {
  SaveGame();
  std::optional<std::string> bytes;
  if (!HasDataFolder()) return bytes;

  const fs::path zipFile = GetEnvironment().DataFolder / SaveZipName;
  Guarded("Error zipping the saves: ", [&] {
    const fs::path profile = CurrentProfilePath();
    WriteZip(zipFile, std::vector{profile / LoggerDataSaveName, profile / EncounterModelsSaveName});
    bytes = ReadFile(zipFile);
  });
  std::error_code ignored;
  fs::remove(zipFile, ignored);
  return bytes;
}

}  // namespace Trovane::SaveManager
