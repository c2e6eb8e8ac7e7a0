#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "base/Signal.h"

namespace Trovane {

/// What kept a save from reaching the disk, as far as the player can do something about it.
TROVANE_ENUM(SaveFailure, None, DiskFull, ReadOnly, NoPermission, Other)

/// What a save that fell short has lost, the worst first: the progress (with or without the run), the run alone, the
/// settings (the bindings and the preferences among them), or only the backup of a progress that was written.
TROVANE_ENUM(SaveLoss, Progress, Run, Settings, Backup)

struct SaveProblem {
  SaveLoss What = SaveLoss::Progress;
  SaveFailure Why = SaveFailure::Other;
  bool operator==(const SaveProblem&) const = default;
};

}  // namespace Trovane

/// Puts the content of `DataManager` on disk and brings it back. Failures are logged and never stop the game, and no
/// save overwrites a file that could not be read: that is first set aside under another name.
namespace Trovane::SaveManager {

/// Writes the settings, the saved runs, the progress and a backup of the progress, each on its own: a file that fails
/// is logged, and the others are still written. Returns whether the first three were written. Any failure is also
/// raised through `SaveFailed`, and the next save tries every file again.
bool SaveGame();
/// Raised once by each save, or write of the bindings or the preferences, that fell short: with the worst of what it
/// lost, and the first failure.
Signal<SaveProblem>& SaveFailed();
/// Tells of a failed write of another file that the game keeps, as a save's failures are told.
void ReportFailedWrite(SaveLoss what, const std::exception& error);
/// Loads the settings, notices a change of version, and loads the selected profile.
void LoadGame();
/// Selects a profile and replaces the progress, the saved runs and the run choice by its own.
void LoadGameAtIndex(int profileIndex);
/// When the save folder holds no profile at all, brings back each profile's progress from its backups.
void RestoreFromBackupsIfNeeded();

/// The profiles that have a folder, in ascending order.
std::vector<int> GetSaveProfileIndices();
/// Leaves the profile's backups. Throws when there is no such profile.
void DeleteSaveProfile(int index);

/// Returns whether the input binding overrides were written.
bool SaveBindings(std::string_view bindingJson);
/// Empty when none are stored.
std::string LoadBindings();
/// Moves the stored bindings, which the input could not read, out of the way of the next write, as ".damaged".
void SetBindingsAside();

/// Saves, and packs the current profile for a bug report. Nothing when it cannot be packed.
std::optional<std::string> GetZippedSavesAsBytes();

}  // namespace Trovane::SaveManager
