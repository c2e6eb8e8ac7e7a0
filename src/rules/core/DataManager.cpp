/*
 * Keeps the process-wide state in one hub, built on first use, and hands out references into it,
 * so callers change the records in place. Reset assigns a blank hub over the old one instead of
 * building another, which is why references taken earlier stay good. The signals are statics of
 * their own, outside the hub, so a reset does not touch their listeners. A new run takes the
 * current run choice, stores it in the progress record and then copies that record's flags into
 * the setup.
 */
#include "rules/core/DataManager.h"

#include <ctime>
#include <utility>

#include "base/Log.h"
#include "rules/core/RunChoice.h"

namespace Trovane::DataManager {
namespace {

struct Hub {
  Environment Outside;
  BootOptions Options;
  SettingsDataSO Settings;
  Trovane::LoggerDataSO Progress;
  bool HasProgress = false;
  SavedRuns Runs;
  std::set<std::filesystem::path> UnreadFiles;
  std::optional<RunTally> TallyOfRunOnDisk;
};

Hub& TheHub() {
  static Hub hub;
  return hub;
}

std::chrono::year_month_day SystemDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // A tm counts years from 1900 and months from 0, so a tm_year of 124 with a tm_mon of 1 becomes
  // February 2024.
  return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

std::string SelectedLocaleName() {
  // An environment that supplies no locale function leaves the choice to the language in the
  // settings.
  const auto& localeName = GetEnvironment().SelectedLocaleName;
  return localeName ? localeName() : SettingsData().Language;
}

}  // namespace

void Reset(Environment environment) {
  TheHub() = {.Outside = std::move(environment)};
  RunChoice::Current() = {};
}

const Environment& GetEnvironment() { return TheHub().Outside; }

BootOptions& Options() { return TheHub().Options; }

std::chrono::year_month_day Today() { return GetEnvironment().Today ? GetEnvironment().Today() : SystemDate(); }

int DayOfMonth() { return static_cast<int>(static_cast<unsigned>(Today().day())); }

SettingsDataSO& SettingsData() { return TheHub().Settings; }

Trovane::LoggerDataSO& LoggerDataSO() {
  Hub& hub = TheHub();
  // The exchange sets the flag and returns its old value, so only the first read logs. Reset
  // clears the flag, and the next read logs again.
  if (!std::exchange(hub.HasProgress, true)) Log::Info("Creating loggerdatasO");
  return hub.Progress;
}

void SetLoggerDataSO(Trovane::LoggerDataSO record) {
  Hub& hub = TheHub();
  hub.Progress = std::move(record);
  hub.HasProgress = true;
}

SavedRuns& EncounterModels() { return TheHub().Runs; }

std::set<std::filesystem::path>& UnreadFiles() { return TheHub().UnreadFiles; }

std::optional<RunTally>& TallyOfRunOnDisk() { return TheHub().TallyOfRunOnDisk; }

bool PlayerHasRunInProgress() { return EncounterModels()[SavePoint::Continuous] != nullptr; }

void ClearEncounterModels() { EncounterModels() = {}; }

RunSetup PrepareNewRun() {
  const RunChoice& choice = RunChoice::Current();
  Trovane::LoggerDataSO& progress = LoggerDataSO();
  progress.SetRunChoice(choice);

  RunSetup setup{
      .Choice = choice, .ReplaceTippy = progress.ReplaceTippy, .RemoveHardPilots = progress.RemoveHardPilots};
  // While the tutorial is not complete, the seed keeps the default of RunSetup. A daily challenge
  // draws nothing from the shared generator: on the 17th its seed is 17, whatever the month.
  if (progress.IsTutorialComplete) {
    // A new run's seed comes from the shared generator, the daily's from the date.
    setup.Seed = choice.IsChallenge(ChallengeName::Daily) ? DayOfMonth() : SharedRandom().Next();
  }
  return setup;
}

bool IsChineseLanguageSelected() {
  const std::string name = SelectedLocaleName();
  return name == "Simplified Chinese (zh)" || name == "Chinese (Traditional) (zh-TW)";
}

bool IsAlternateLanguageSelected() { return IsChineseLanguageSelected() || SelectedLocaleName() == "Korean (ko)"; }

Signal<AchievementName>& AchievementEarned() {
  static Signal<AchievementName> signal;
  return signal;
}

Signal<const SettingsDataSO&>& SettingsApplied() {
  static Signal<const SettingsDataSO&> signal;
  return signal;
}

}  // namespace Trovane::DataManager
