/*
 * Fills in some progress, opens the compendium or the strategy guide at a page, and lets half a
 * second pass. The page functions return an arrangement instead of running it, so longer shots
 * call one with the game and then add their own input and waiting time.
 */
#include "harness/Player.h"
#include "rules/core/DataManager.h"
#include "screens/library/CompendiumController.h"
#include "screens/library/StrategyGuideController.h"
#include "screenshots/Shots.h"

namespace Trovane {
namespace {

// Called before a screen is opened, so that the screen finds this progress from the start.
void PlayAWhile() {
  LoggerDataSO& progress = DataManager::LoggerDataSO();
  progress.IsTutorialComplete = true;
  progress.RunsPlayed = 4;
  progress.WinStreak = 2;
  progress.CurrentMaxUnlockedDifficulty = 3;
  progress.VictoryCommanders = {CommanderName::Mothership, CommanderName::Kraken};
  progress.VictoryArtifacts = {ArtifactName::TrailPot, ArtifactName::PiggyBank, ArtifactName::DustCloud};
  progress.VictoryUnits = {EntityName::Martian, EntityName::Blob};
}

auto CompendiumPage(int page, bool isAllUnlocked = false) {
  return [=](GameSession& game) {
    PlayAWhile();
    // Written in both cases, so the shot does not depend on what the flag held before.
    DataManager::LoggerDataSO().UnlockAllMode = isAllUnlocked;
    game.Open<CompendiumController>(SceneName::CompendiumSceneAdditive).SetPage(page);
    game.Advance(0.5);
  };
}

// The closure copies the page number, because it runs long after this function has returned.
auto GuidePage(int page) {
  return [=](GameSession& game) {
    PlayAWhile();
    game.Open<StrategyGuideController>(SceneName::StrategyGuideSceneAdditive).SetPage(page);
    game.Advance(0.5);
  };
}

const ShotList Shots{
    {"compendium-statistics", CompendiumPage(0)},
    {"compendium-statistics-unlocked", CompendiumPage(0, true)},
    {"compendium-powers", CompendiumPage(1)},
    {"compendium-powers-last", CompendiumPage(3, true)},
    {"compendium-artifacts",
     [](GameSession& game) {
       CompendiumPage(5)(game);
       Player(game).Press(SDL_SCANCODE_DOWN);
       game.Advance(0.5);
     }},
    {"compendium-invaders", CompendiumPage(8)},
    {"compendium-warped", CompendiumPage(9, true)},
    {"compendium-constellations",
     [](GameSession& game) {
       // This already spends half a second on page 0; with the four seconds below, the picture is
       // taken 4.5 seconds after opening.
       CompendiumPage(0, true)(game);
       game.Find<CompendiumController>().OnConstellationPressed();
       game.Advance(4);
     }},
    {"guide-first", GuidePage(0)},
    {"guide-triggers", GuidePage(5)},
    {"guide-gamepad",
     [](GameSession& game) {
       GuidePage(2)(game);
       Player(game, Hands::Gamepad).Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
       game.Advance(0.5);
     }},
};

}  // namespace
}  // namespace Trovane
