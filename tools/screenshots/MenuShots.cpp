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
    AdvanceToPhase(game, Phase::Draft);
    player.Press(SDL_SCANCODE_ESCAPE);
    for (int step = 0; step < detailSteps; ++step) player.Press(SDL_SCANCODE_E);
    game.Advance(1);
  };
}

const ShotList Shots{
    {"pause-scored", PauseAfterATurn(0)},
    {"pause-triggered", PauseAfterATurn(1)},
};

}  // namespace
}  // namespace Trovane
