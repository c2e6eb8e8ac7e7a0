#include "rules/core/RunRecords.h"

#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"
#include "rules/core/Random.h"
#include "rules/core/saves/SaveManager.h"

namespace Trovane {
namespace {

constexpr int CurrentSeedCount = 99'999'999;
constexpr int GauntletSeedCount = 10'000;

}  // namespace

void CreditDefeatedPilots(const EncounterModel& run) {
  auto& defeated = DataManager::LoggerDataSO().CommanderPilotsDefeated;
  const CommanderName commander = run.Choice.CurrentCommander;
  defeated[commander] += run.PilotsDefeatedCount;
  if (commander == CommanderName::Prospect) defeated[CommanderName::Mothership] += run.PilotsDefeatedCount;
}

void BreakWinStreaks(const EncounterModel& run) {
  if (run.IsEndlessMode) return;
  LoggerDataSO& progress = DataManager::LoggerDataSO();
  progress.WinStreak = 0;
  if (run.Choice.IsChallenge(ChallengeName::Gauntlet)) {
    progress.GauntletCurrentStreak = 0;
    progress.GauntletSeed = SharedRandom().Next(0, GauntletSeedCount);  // New seeds come from the shared generator.
  }
}

// Nothing else would ever break the streaks of these two challenges, so that each would only count wins; a lost run
// breaks them as it breaks the others.
void BreakStreaks(const EncounterModel& run) {
  BreakWinStreaks(run);
  if (run.IsEndlessMode) return;
  LoggerDataSO& progress = DataManager::LoggerDataSO();
  const RunChoice& choice = run.Choice;
  if (choice.IsChallenge(ChallengeName::UltimateEnding)) {
    progress.CommanderUltimateCurrentStreak[choice.CurrentCommander] = 0;
  } else if (choice.IsChallenge(ChallengeName::ChapterX)) {
    progress.CommanderXCurrentStreak[choice.CurrentCommander] = 0;
  }
}

// New seeds come from the shared generator.
void RenewCurrentSeed() { DataManager::LoggerDataSO().CurrentSeed = SharedRandom().Next(0, CurrentSeedCount); }

void AbandonRun(const EncounterModel& run) {
  RenewCurrentSeed();
  if (const auto& saved = DataManager::EncounterModels()[SavePoint::Continuous]) CreditDefeatedPilots(*saved);
  BreakWinStreaks(run);
  ++DataManager::LoggerDataSO().RunsPlayed;
  DataManager::ClearEncounterModels();
  SaveManager::SaveGame();
}

}  // namespace Trovane
