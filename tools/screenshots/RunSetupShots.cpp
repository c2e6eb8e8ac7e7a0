/*
 * Pictures the character selection at different stages of progress. OnRung turns one number, the
 * highest unlocked difficulty, into a matching set of victories, unlocks and challenges, then
 * opens the scene and presses the named buttons. The progress is written first, so that the scene
 * opens with it.
 */
#include "harness/Player.h"
#include "rules/core/DataManager.h"
#include "rules/encounter/ContentGetter.h"
#include "screenshots/Shots.h"

namespace Trovane {
namespace {

using enum CommanderName;

/// Opens the screen on a rung of the ladder, and presses these in turn.
auto OnRung(int rung, std::vector<std::string> presses = {}) {
  return [=](GameSession& game) {
    LoggerDataSO& progress = DataManager::LoggerDataSO();
    progress.CurrentMaxUnlockedDifficulty = rung;
    // Grows with the rung: 1 at rung 0, 7 at rung 3 and 15 at rung 7.
    progress.CommanderPilotsDefeated[Mothership] = 2 * rung + 1;
    progress.UnlockedArtifacts = {ArtifactName::Monocle, ArtifactName::SkyArbiter};
    // At rung 0 no Chapter1 victory is recorded, which keeps the first chapter open in the
    // after-tutorial shots.
    if (rung > 0) progress.CommanderPilotMaxDifficultyVictory[DifficultyName::Chapter1] = {Mothership};
    progress.CommanderPilotMaxDifficultyVictory[DifficultyName::Chapter3] = {Kraken};
    progress.SpawnedEntities = {EntityName::Ghost, EntityName::Oculus};
    if (rung > 5) {
      progress.VictoryCommanders = {Prospect, Mothership, Megablob, Kraken, Shambler, Hive};
      progress.AchievementsEarned = {AchievementName::ShamblerUnlocked, AchievementName::HiveUnlocked};
      progress.GauntletCurrentStreak = 2;
      progress.GauntletBestStreak = 5;
      // Rung 6 completes the first two challenges, rung 7 the first twelve.
      for (int index = 0; index < (rung > 6 ? 12 : 2); ++index) {
        progress.CompletedChallenges.insert(ContentGetter::GetChallengeFromIndex(index));
      }
    }
    game.Open(SceneName::CharacterSelectionScene);
    game.Advance(2);
    // Each press gets 2.5 seconds before the next, as later names may exist only on what an
    // earlier press opened. Four presses make 2 + 4 × 2.5 = 12 seconds.
    for (const std::string& name : presses) {
      Player(game).Choose(name);
      game.Advance(2.5);
    }
  };
}

const ShotList Shots{
    {"setup-after-tutorial", OnRung(0)},
    {"setup-first-chapter", OnRung(0, {"CompleteMission"})},
    {"setup-first-choice", OnRung(0, {"CompleteMission", "SetupDone"})},
    {"setup-mission-met", OnRung(1)},
    {"setup-midway", OnRung(3, {"Grandmaster"})},
    {"setup-locked", OnRung(3, {"Kraken", "NextCommander", "NextCommander", "NextCommander"})},
    {"setup-chapters", OnRung(5, {"SetupChange", "Chapter5Node"})},
    {"setup-overseer", OnRung(6, {"Overseer"})},
    {"setup-daily", OnRung(6, {"SetupChange", "DailyNode"})},
    {"setup-multiverse", OnRung(7, {"SetupChange", "DailyMultiverseNode"})},
    {"setup-gauntlet", OnRung(7, {"SetupChange", "GauntletNode"})},
    {"setup-endgame", OnRung(7, {"SetupChange", "GauntletNode", "SetupDone", "Phantom"})},
};

}  // namespace
}  // namespace Trovane
