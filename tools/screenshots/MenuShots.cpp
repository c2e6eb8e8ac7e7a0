/*
 * Reaches the pause menu, settings and credits mostly as a player would, by key presses and named
 * buttons. Each helper opens its scene, repeats a press as often as the shot asks, and ends by
 * letting time pass.
 */
#include "harness/Player.h"
#include "harness/StagedEncounter.h"
#include "screenshots/Shots.h"

namespace Trovane {
namespace {

auto PauseAfterATurn(int detailSteps) {
  return [detailSteps](GameSession& game) {
    OpenEncounter(game, {.Seed = 3, .Artifacts = {{ArtifactName::PiggyBank, 3}}});
    Player player(game, Hands::Keyboard);
    player.Press(SDL_SCANCODE_RETURN);
    // Escape waits for the draft, so that the pause menu opens with one launch already behind it.
    AdvanceToPhase(game, Phase::Draft);
    player.Press(SDL_SCANCODE_ESCAPE);
    for (int step = 0; step < detailSteps; ++step) player.Press(SDL_SCANCODE_E);
    game.Advance(1);
  };
}

auto SettingsTab(int tab) {
  return [tab](GameSession& game) {
    game.Open(SceneName::SettingsMenuScene);
    // Tabs are counted from the one the screen opens on: SettingsTab(3) presses E three times,
    // SettingsTab(0) not at all.
    for (int step = 0; step < tab; ++step) Player(game).Press(SDL_SCANCODE_E);
    game.Advance(1);
  };
}

void Rebind(GameSession& game) {
  SettingsTab(2)(game);
  Player(game, Hands::Gamepad).Choose("Reroll");
  game.Advance(0.8);
}

void ProfilesInRun(GameSession& game) {
  OpenEncounter(game);
  // An overlay, unlike Open, is laid over the encounter opened above.
  game.OpenOverlay(SceneName::SettingsMenuScene);
  game.Step();
  Player(game).Choose("SettingsProfiles");
  game.Advance(1);
}

auto CreditsPage(int page) {
  return [page](GameSession& game) {
    game.Open(SceneName::CreditsScene);
    game.Advance(2);
    // Every page turn gets its own second before the next press. CreditsPage(3) therefore takes 2
    // + 3 = 5 seconds.
    for (int step = 0; step < page; ++step) {
      Player(game).Choose("NextPage");
      game.Advance(1);
    }
  };
}

const ShotList Shots{
    {"pause-scored", PauseAfterATurn(0)},  {"pause-triggered", PauseAfterATurn(1)},
    {"settings-sound", SettingsTab(0)},    {"settings-display", SettingsTab(1)},
    {"settings-controls", SettingsTab(2)}, {"settings-rebind", Rebind},
    {"settings-profiles", SettingsTab(3)}, {"settings-profiles-in-run", ProfilesInRun},
    {"settings-sandbox", SettingsTab(4)},  {"credits-1", CreditsPage(0)},
    {"credits-2", CreditsPage(1)},         {"credits-3", CreditsPage(2)},
    {"credits-4", CreditsPage(3)},
};

}  // namespace
}  // namespace Trovane
