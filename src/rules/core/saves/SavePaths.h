/*
 * Gives the names that saves have on disk, and the functions that place them under the data
 * folder.
 */
#pragma once

#include <filesystem>
#include <string_view>

namespace Trovane::SaveManager {

inline constexpr std::string_view SettingsDataSaveName = "settingsdata.json";
inline constexpr std::string_view LoggerDataSaveName = "loggerdata.json";
inline constexpr std::string_view EncounterModelsSaveName = "encountermodels.txt";
inline constexpr std::string_view KeyBindingsSaveName = "bindings.json";
inline constexpr std::string_view SaveZipName = "saves.zip";
// Only the fixed part: `GetSaveProfilePath` adds the underscore and the index. Changing it would
// leave existing profile folders unfound.
inline constexpr std::string_view ProfileFolderPrefix = "profile";

std::filesystem::path GetGeneralSavePath();
std::filesystem::path GetBackupSavePath();
std::filesystem::path GetSaveProfilePath(int index, bool isBackup = false);

}  // namespace Trovane::SaveManager
