/*
 * Builds the save and backup paths from the current environment on each call, so a reset onto
 * another data folder takes effect at once. It only composes paths and creates nothing.
 */
#include "rules/core/saves/SavePaths.h"

#include <fmt/format.h>

#include "rules/core/DataManager.h"

namespace Trovane::SaveManager {

std::filesystem::path GetGeneralSavePath() {
  const Environment& environment = DataManager::GetEnvironment();
  return environment.DataFolder / (environment.IsDevelopmentEditor ? "editor_saves" : "saves");
}

std::filesystem::path GetBackupSavePath() {
  const Environment& environment = DataManager::GetEnvironment();
  return environment.DataFolder / (environment.IsDevelopmentEditor ? "editor_backups" : "backups");
}

std::filesystem::path GetSaveProfilePath(int index, bool isBackup) {
  // Index 2 with `isBackup` gives "backups/profile_2", or "editor_backups/profile_2" in the
  // development editor.
  return (isBackup ? GetBackupSavePath() : GetGeneralSavePath()) / fmt::format("{}_{}", ProfileFolderPrefix, index);
}

}  // namespace Trovane::SaveManager
