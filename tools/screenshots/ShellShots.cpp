#include "screenshots/Shots.h"

namespace Trovane {
namespace {

const ShotList Shots{
    {"shell-menu",
     [](GameSession& game) {
       game.Open(SceneName::MainMenuScene);
       game.Advance(2);
     }},
};

}  // namespace
}  // namespace Trovane
