#include "screens/shell/MenuScenery.h"
#include "screens/shell/TitleLogo.h"
#include "screenshots/Shots.h"

namespace Trovane {
namespace {

auto BootAfter(double seconds) {
  return [seconds](GameSession& game) {
    game.Open(SceneName::BootupScene);
    game.Advance(seconds);
  };
}

const ShotList Shots{
    {"shell-logo-1", BootAfter(2)},
    {"shell-logo-2", BootAfter(5.3)},
    {"shell-logo-3", BootAfter(8.6)},
    {"shell-title", BootAfter(13.3)},
    {"shell-menu",
     [](GameSession& game) {
       auto& menu = game.Open(SceneName::MainMenuScene);
       menu.Add<MenuScenery>();
       menu.Add<TitleLogo>().At({0, 240});
       game.Advance(4.4);
     }},
};

}  // namespace
}  // namespace Trovane
