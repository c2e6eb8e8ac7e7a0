#pragma once

#include <filesystem>

#include <gmock/gmock.h>

#include "rules/core/saves/SaveManager.h"
#include "rules/core/saves/TemporaryDataFolder.h"
#include "support/LogCapture.h"
#include "support/SampleRun.h"

namespace Trovane {

/// A fresh installation, and the paths of its first profile's files.
class SavesFixture : public testing::Test {
 protected:
  static LoggerDataSO& Progress() { return DataManager::LoggerDataSO(); }
  static SettingsDataSO& Settings() { return DataManager::SettingsData(); }

  /// Saves a game whose progress can be told from others by its number of runs.
  static bool SaveWithRunsPlayed(int runsPlayed) {
    Progress().RunsPlayed = runsPlayed;
    return SaveManager::SaveGame();
  }

  /// Quits without saving and starts again.
  void Boot(Environment environment = DataManager::GetEnvironment()) {
    Data.Restart(std::move(environment));
    SaveManager::RestoreFromBackupsIfNeeded();
    SaveManager::LoadGame();
  }

  const TemporaryDataFolder Data;
  const std::filesystem::path Saves = Data.Path() / "saves";
  const std::filesystem::path SettingsFile = Saves / "settingsdata.json";
  const std::filesystem::path ProgressFile = Saves / "profile_0" / "loggerdata.json";
  const std::filesystem::path RunFile = Saves / "profile_0" / "encountermodels.txt";
  const std::filesystem::path Backups = Data.Path() / "backups" / "profile_0";
  const std::filesystem::path LatestBackup = Backups / "loggerdata.json";
  LogCapture Logged;
};

}  // namespace Trovane
