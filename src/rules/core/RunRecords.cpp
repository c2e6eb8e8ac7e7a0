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
  const auto credit = [&](CommanderName commander) {
    if (const auto entry = defeated.find(commander); entry != defeated.end()) entry->second += run.PilotsDefeatedCount;
  };
  // The run's own commander, not the one the menus hold: after a restart their choice need not be the one that played
  // a saved run.
  const CommanderName commander = run.Choice.CurrentCommander;
  credit(commander);
  if (commander == CommanderName::Prospect) credit(CommanderName::Mothership);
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

void AbandonRunFromMenu(const EncounterModel& saved) {
  RenewCurrentSeed();
  ++DataManager::LoggerDataSO().RunsPlayed;
  BreakWinStreaks(saved);
  CreditDefeatedPilots(saved);
  DataManager::ClearEncounterModels();
  SaveManager::SaveGame();
}

}  // namespace Trovane
