#include "rules/core/saves/SaveManager.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <utility>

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

// The files are read and written through RecordJson.h, RunFile.h and Backups.h, and the paths always name their
// profile: there are no general object, text or plain-JSON readers and writers, and no operation that starts a new game
// or hands out the log, because nothing in the game would call them.
namespace Trovane::SaveManager {
namespace {

namespace fs = std::filesystem;
using DataManager::GetEnvironment;

constexpr std::string_view RestoreUnderWayName = "restoring";
using DataManager::SettingsData;

bool HasDataFolder() { return !GetEnvironment().DataFolder.empty(); }

fs::path CurrentProfilePath(bool isBackup = false) {
  return GetSaveProfilePath(SettingsData().SaveProfileIndex, isBackup);
}

/// Runs `action` and returns whether it got through. A failure is logged after `prefix`, with its message alone: a C++
/// exception carries no stack trace.
bool Guarded(std::string_view prefix, auto action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}{}", prefix, Log::Escaped(error.what()));
    return false;
  }
}

SaveFailure Classify(const std::exception& error) {
  const auto* const system = dynamic_cast<const std::system_error*>(&error);
  if (system == nullptr) return SaveFailure::Other;
  const std::error_code code = system->code();
  if (code == std::errc::no_space_on_device || code.value() == EDQUOT) return SaveFailure::DiskFull;
  if (code == std::errc::read_only_file_system) return SaveFailure::ReadOnly;
  if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted) {
    return SaveFailure::NoPermission;
  }
  return SaveFailure::Other;
}

/// The files of one save, each tried on its own. The player hears once of the worst loss, and of the first failure.
class SaveAttempt {
 public:
  bool Try(SaveLoss loss, std::string_view prefix, auto action) {
    try {
      action();
      return true;
    } catch (const std::exception& error) {
      Log::Error("{}{}", prefix, Log::Escaped(error.what()));
      if (!_problem) _problem = {.What = loss, .Why = Classify(error)};
      _problem->What = std::min(_problem->What, loss);
      return false;
    }
  }

  void Report() const {
    if (_problem) SaveFailed().Emit(*_problem);
  }

 private:
  std::optional<SaveProblem> _problem;
};

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

/// Whether a folder can hold the saves: it is one, or a link to one, and at start-up its entries can be read too.
bool IsSoundFolder(const fs::path& folder, bool mustList) {
  std::error_code error;
  if (!fs::is_directory(fs::status(folder, error))) return false;
  if (mustList) fs::directory_iterator(folder, error);
  return !error;
}

/// Sets aside what stands in the place of a folder of the saves without being one (a file, a link that loops or leads
/// nowhere, or with `mustList` a folder that cannot be read) as a damaged file is set aside, and makes the folder
/// again. What stood there held no save that could be read; the backups bring back what they hold.
void RepairFolder(const fs::path& folder, bool mustList) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(folder, error)) || IsSoundFolder(folder, mustList)) return;
  Log::Warning("{} is no folder that the saves can be kept in, and is set aside", folder.string());
  SetFileAside(folder);
  fs::create_directories(folder);
}

/// The folders that the profile's files go in, outermost first.
std::vector<fs::path> FoldersOfProfile(int index) {
  return {GetGeneralSavePath(), GetSaveProfilePath(index), GetBackupSavePath(), GetSaveProfilePath(index, true)};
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

/// Moves a file that could not be read out of the way of the next save. Earlier such files are kept too.
void SetAside(const fs::path& file) {
  SetFileAside(file);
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

/// Tells one run file from another, for knowing the one that a progress record has moved past.
std::string Stamp(std::string_view bytes) {
  constexpr std::uint64_t Offset = 0xcbf29ce484222325;
  constexpr std::uint64_t Prime = 0x100000001b3;
  std::uint64_t hash = Offset;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * Prime;
  return fmt::format("{:016x}-{}", hash, bytes.size());
}

/// The stamp of the run file that stays on the disk in place of `intended`, which could not be written. Empty when
/// the disk holds no run, or the one intended.
std::string StampOfStaleRun(const fs::path& runFile, const std::string& intended) {
  std::optional<std::string> onDisk;
  // One that cannot even be read is set aside as damaged by the next load.
  if (!Guarded("Error reading the run that could not be replaced: ", [&] { onDisk = ReadFile(runFile); })) return {};
  return onDisk && *onDisk != intended ? Stamp(*onDisk) : "";
}

/// A progress record as it is stored, with the run file that it has moved past.
struct StoredProgress {
  LoggerDataSO Record;
  std::string SupersededRun;
};

StoredProgress ParseStoredProgress(std::string_view text) { return {ParseProgress(text), ParseSupersededRun(text)}; }

StoredProgress LoadProgress() {
  const fs::path folder = CurrentProfilePath();
  std::optional<StoredProgress> stored = Read(folder / LoggerDataSaveName, ParseStoredProgress);
  if (stored && HoldsProgress(stored->Record)) return *std::move(stored);
  // A profile without a folder is new, and any backups are those of a deleted one. In a profile that was saved, a
  // missing, damaged or blank record gives way to the latest backup when that holds more, as after a lost folder. A
  // blank record that reads well is a reset, which only the latest backup can undo; for one that is lost, the newest
  // backup with any progress is the best there is, however blank the latest.
  if (Exists(folder)) {
    const BackupChoice choice = stored ? BackupChoice::Newest : BackupChoice::NewestWithProgress;
    if (const auto backup = ReadNewestBackup(CurrentProfilePath(true), choice)) {
      if (StoredProgress restored = ParseStoredProgress(*backup); HoldsProgress(restored.Record)) {
        Log::Warning("The progress of profile {} comes back from its latest backup", SettingsData().SaveProfileIndex);
        return restored;
      }
    }
  }
  return stored.value_or(StoredProgress{});
}

DataManager::RunTally CurrentTally() {
  const auto& run = DataManager::EncounterModels()[SavePoint::Continuous];
  return {.RunsPlayed = DataManager::LoggerDataSO().RunsPlayed, .IsWon = run && run->IsVictoryRecorded};
}

/// Sets the run file aside, unloaded, when it is the one that the progress says it has moved past.
bool IsStale(const fs::path& runFile, const std::string& supersededRun) {
  if (supersededRun.empty()) return false;
  bool isStale = false;
  Guarded("Error checking the saved run: ", [&] {
    const std::optional<std::string> bytes = ReadFile(runFile);
    isStale = bytes && Stamp(*bytes) == supersededRun;
    if (!isStale) return;
    Log::Warning("The saved run is older than the progress, which has already counted it, and is set aside");
    SetFileAside(runFile, ".stale");
  });
  return isStale;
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

// Only folders just listed come here, so there is no missing backup folder to log.
void RestoreLoggerDataFromBackupProfileFolder(const fs::path& backupFolder, const fs::path& profileFolder) {
  // The newest with progress, not merely the newest that reads: a blank latest backup would hide the older ones.
  const std::optional<std::string> backup = ReadNewestBackup(backupFolder, BackupChoice::NewestWithProgress);
  fs::create_directories(profileFolder);
  if (backup) Write(profileFolder / LoggerDataSaveName, *backup);
}

}  // namespace

bool SaveGame() {
  Log::Info("Saving game");
  DataManager::LoggerDataSO().FillInBlanks();
  SettingsData().Version = GetEnvironment().Version;
  if (!HasDataFolder()) return true;

  // Each file is tried even when one before it failed: settings that cannot be written must not cost the player the
  // run or the progress, and a progress that cannot be written keeps its backup as the one copy of the newest.
  SaveAttempt attempt;
  for (const fs::path& folder : FoldersOfProfile(SettingsData().SaveProfileIndex)) {
    Guarded("Error setting a damaged folder aside: ", [&] { RepairFolder(folder, false); });
  }
  const bool isSettingsWritten = attempt.Try(SaveLoss::Settings, "Error saving the settings: ", [] {
    Write(GetGeneralSavePath() / SettingsDataSaveName, SerializeAsTypedJson(SettingsData()));
  });

  // The run goes before the progress, so a save that is cut short between them leaves a run newer than its progress,
  // which resumes well. A run that could not be replaced is older. When the progress has counted it since (the run
  // ended, or was won), the progress names it, and the next load sets it aside instead of resuming a run counted
  // already. Otherwise it is an earlier turn of the run still under way, and is resumed: a full disk must not throw the
  // run away.
  const fs::path runFile = CurrentProfilePath() / EncounterModelsSaveName;
  const DataManager::RunTally tally = CurrentTally();
  std::string run;
  const bool isRunWritten = attempt.Try(SaveLoss::Run, "Error saving the runs: ", [&] {
    run = EncodeRunFile(DataManager::EncounterModels());
    Write(runFile, run);
  });
  if (isRunWritten) DataManager::TallyOfRunOnDisk() = tally;
  const bool isRunCounted = DataManager::TallyOfRunOnDisk() != tally;
  const std::string supersededRun = isRunWritten || !isRunCounted ? "" : StampOfStaleRun(runFile, run);

  std::string progress;
  const bool isProgressWritten = attempt.Try(SaveLoss::Progress, "Error saving the progress: ", [&] {
    progress = SerializeAsTypedJson(DataManager::LoggerDataSO(), supersededRun);
    Write(CurrentProfilePath() / LoggerDataSaveName, progress);
  });
  if (!progress.empty()) {
    attempt.Try(SaveLoss::Backup, "Error backing up logger data: ", [&] {
      WriteBackup(CurrentProfilePath(true), progress, GetEnvironment().SaveDurability);
    });
  }
  attempt.Report();
  return isSettingsWritten && isRunWritten && isProgressWritten;
}

Signal<SaveProblem>& SaveFailed() {
  static Signal<SaveProblem> failed;
  return failed;
}

void ReportFailedWrite(SaveLoss what, const std::exception& error) {
  SaveFailed().Emit({.What = what, .Why = Classify(error)});
}

void LoadGame() {
  if (!HasDataFolder()) return;
  // A damaged settings file is set aside and the load goes on: stopping here would leave a blank record that the next
  // save writes over the progress of the profile.
  SettingsData() = Read(GetGeneralSavePath() / SettingsDataSaveName, ParseSettings).value_or(SettingsDataSO{});
  CheckVersion();
  LoadGameAtIndex(SettingsData().SaveProfileIndex);
}

void LoadGameAtIndex(int profileIndex) {
  Log::Info("Loading game at index {}", profileIndex);
  SettingsData().SaveProfileIndex = profileIndex;
  if (!HasDataFolder()) return;

  // Nothing of the previous profile may stay behind, however the load ends.
  DataManager::SetLoggerDataSO({});
  LoggerDataSO& progress = DataManager::LoggerDataSO();
  std::string supersededRun;
  Guarded("", [&] {
    StoredProgress stored = LoadProgress();
    progress = std::move(stored.Record);
    supersededRun = std::move(stored.SupersededRun);
  });
  progress.FillInBlanks();
  SavedRuns& runs = DataManager::EncounterModels() = {};
  if (const fs::path runFile = CurrentProfilePath() / EncounterModelsSaveName; !IsStale(runFile, supersededRun)) {
    runs = Read(runFile, DecodeRunFile).value_or(SavedRuns{});
  }
  DataManager::TallyOfRunOnDisk() = CurrentTally();

  // The progress may come from a backup that is older than the run.
  if (const auto& run = runs[SavePoint::Continuous]) progress.SetRunChoice(run->Choice);
  RunChoice::Current() = progress.GetRunChoice();

  Guarded("", [earned = progress.AchievementsEarned] {
    for (const AchievementName achievement : earned) DataManager::AchievementEarned().Emit(achievement);
  });
}

void RestoreFromBackupsIfNeeded() {
  if (!HasDataFolder()) return;
  // A folder that cannot hold saves is set aside first. One of the save folder leaves it without profiles, which the
  // backups then fill; one of a profile leaves it without files, which its backups fill when it is loaded.
  for (int index = 0; index < SaveProfileCount; ++index) {
    for (const fs::path& folder : FoldersOfProfile(index)) {
      Guarded("Error setting a damaged folder aside: ", [&] { RepairFolder(folder, true); });
    }
  }
  // The first restored profile already fills the folder. Until the last is back, this file says that the restore is
  // still under way, so that one cut short is finished at the next start instead of leaving the others behind. Only
  // its presence counts, and it is written empty; anything else of that name still says so, and is set aside as a
  // damaged file is, kept rather than deleted when the restore ends.
  const fs::path underWay = GetGeneralSavePath() / RestoreUnderWayName;
  std::error_code error;
  const fs::file_status marker = fs::symlink_status(underWay, error);
  std::error_code unsized;
  if (fs::exists(marker) && (!fs::is_regular_file(marker) || fs::file_size(underWay, unsized) != 0 || unsized)) {
    Guarded("Error setting a damaged file aside: ", [&] { SetFileAside(underWay); });
  }
  // Neither the settings nor the current profile's progress is read here: the load that follows reads both, and sets
  // a damaged one aside, so a check here would only log it twice.
  if (!ListFolders(GetGeneralSavePath()).empty() && !fs::exists(marker)) {
    Log::Info("Current profile's Logger data is blank?: False");
    return;
  }
  if (!fs::is_directory(GetBackupSavePath(), error)) return;
  Guarded("Error making the save folder: ", [] { fs::create_directories(GetGeneralSavePath()); });
  const std::vector<fs::path> backups = ListFolders(GetBackupSavePath());
  if (backups.empty()) return;
  Guarded("Error noting a restore: ", [&] { WriteFileAtomically(underWay, "", GetEnvironment().SaveDurability); });
  for (const fs::path& folder : backups) {
    const fs::path profile = GetGeneralSavePath() / folder.filename();
    if (Exists(profile / LoggerDataSaveName)) continue;
    Guarded("", [&] { RestoreLoggerDataFromBackupProfileFolder(folder, profile); });
  }
  std::error_code ignored;
  fs::remove(underWay, ignored);
}

// In ascending order: a folder's listing comes in no set order, and the settings show the profiles as listed.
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
  SaveAttempt attempt;
  const bool isWritten = attempt.Try(SaveLoss::Settings, "Error saving the bindings: ", [&] {
    Write(GetGeneralSavePath() / KeyBindingsSaveName, bindingJson);
  });
  attempt.Report();
  return isWritten;
}

void SetBindingsAside() {
  if (!HasDataFolder()) return;
  Guarded("Error setting the damaged bindings aside: ", [] {
    Log::Warning("The saved key bindings are damaged, and are set aside");
    SetFileAside(GetGeneralSavePath() / KeyBindingsSaveName);
  });
}

std::string LoadBindings() {
  std::string text;
  if (!HasDataFolder()) return text;
  // Logged like every other failed read rather than printed apart, so that it ends up in the same place. What cannot
  // be read is set aside, so that it is neither tried again at every start nor written over.
  const fs::path file = GetGeneralSavePath() / KeyBindingsSaveName;
  if (!Guarded("Error occurred while reading the file: ", [&] { text = ReadFile(file).value_or(""); })) {
    SetBindingsAside();
  }
  return text;
}

std::optional<std::string> GetZippedSavesAsBytes() {
  SaveGame();
  std::optional<std::string> bytes;
  if (!HasDataFolder()) return bytes;

  const fs::path zipFile = GetEnvironment().DataFolder / SaveZipName;
  // A failure is logged and gives nothing, so that the player's report still goes, only without its saves.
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
