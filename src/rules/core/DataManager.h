#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>

#include "base/Signal.h"
#include "rules/core/Environment.h"
#include "rules/core/LoggerDataSO.h"
#include "rules/core/RunSetup.h"
#include "rules/core/SavedRuns.h"
#include "rules/core/SettingsDataSO.h"

/// The process-wide hub of what outlives a scene. It touches no file: `SaveManager` fills it and writes it out.
namespace Trovane::DataManager {

/// Puts all that is process-wide back as it is at start-up: the hub and the run choice.
/// Listeners stay connected.
void Reset(Environment environment = {});
const Environment& GetEnvironment();
BootOptions& Options();
/// The local date.
std::chrono::year_month_day Today();
/// The seed of the daily challenges.
int DayOfMonth();

// Assign to a record to replace it. The references stay valid for the life of the process.
SettingsDataSO& SettingsData();
/// The progress of the profile that the settings select (the name is the progress record's own: it keeps no log). A
/// read when none is held makes a blank one, and logs that it does.
Trovane::LoggerDataSO& LoggerDataSO();
/// Holds `record` as the progress, as a load does: nothing is made, so nothing is logged.
void SetLoggerDataSO(Trovane::LoggerDataSO record);
/// The saved states of the run in progress, one for each save point; empty when no run is in progress.
SavedRuns& EncounterModels();
/// Save files that could be neither read nor set aside. No save may overwrite them.
std::set<std::filesystem::path>& UnreadFiles();

/// How far the progress had counted runs: it counts one when the run ends, and a won one when it is won.
struct RunTally {
  int RunsPlayed = 0;
  bool IsWon = false;
  bool operator==(const RunTally&) const = default;
};
/// The tally when the profile's run file was last written or read; nothing before either.
std::optional<RunTally>& TallyOfRunOnDisk();

bool PlayerHasRunInProgress();
void ClearEncounterModels();
/// The setup of a new run with the current run choice, which the progress remembers from now on. The tutorial always
/// has the same seed, the daily challenge that of the day of the month, and any other run one from the shared
/// generator.
RunSetup PrepareNewRun();

/// The game follows the rules of its phone edition on every platform.
inline constexpr bool IsMobileBuild = true;
bool IsChineseLanguageSelected();
/// Chinese or Korean, whose text is laid out differently.
bool IsAlternateLanguageSelected();

/// Raised when an achievement is earned, and again for each one whenever its profile is loaded.
Signal<AchievementName>& AchievementEarned();
/// Raised when the audio should take over the volumes of these settings.
Signal<const SettingsDataSO&>& SettingsApplied();

}  // namespace Trovane::DataManager
