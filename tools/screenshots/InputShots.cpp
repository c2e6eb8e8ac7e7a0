/*
 * Builds one scene of buttons by hand and registers it four times, once for each kind of hands.
 * The scene is laid out first, and only then does a Player with those hands act on it.
 */
#include "harness/Player.h"
#include "screens/input/Button.h"
#include "screens/input/KeyPrompt.h"
#include "screenshots/Shots.h"

namespace Trovane {
namespace {

/// Every style of button, with a prompt on each, as one kind of device sees them; the last two show mouse buttons.
auto ButtonsUnder(Hands hands) {
  return [hands](GameSession& game) {
    auto& scene = game.Open<SceneController>(SceneName::ConfirmPromptSceneAdditive);
    scene.Add<BlockerViewItem>().FillingScreen().Add<Panel>(Palette::PanelBottom).Stretched();
    // Buttons fill three columns, at x = -300, 0 and 300, then drop 120 to the next row. The 14
    // buttons so take five rows, from y = 240 to y = -240, the last with two.
    Vec2 place{-300, 240};
    const auto add = [&](const char* action, const ButtonStyle& style) -> Button& {
      auto& button = scene.Add<Button>(action, Vec2{260, 64}, style, nullptr).At(place);
      button.WithPrompt(action);
      place = place.x < 300 ? place + Vec2{300, 0} : Vec2{-300, place.y - 120};
      return button;
    };
    Button& first = add("Proceed", Buttons::Gold);
    for (const char* action : {"Click", "Increment", "Decrement"}) add(action, Buttons::Green);
    for (const char* action : {"Reroll", "UINavigation"}) add(action, Buttons::Violet);
    for (const char* action : {"Cancel", "Freeze"}) add(action, Buttons::Red);
    for (const char* action : {"Menu", "UserReport"}) add(action, Buttons::Quiet);
    add("ShowGuide", Buttons::Blue);
    add("NavigateNext", Buttons::Gold);
    for (const char* action : {"MouseLeftClick", "MouseRightClick"}) {
      // This works only after `add` has called WithPrompt, which is why the prompt can be found
      // here.
      add(action, Buttons::Quiet).Find<KeyPrompt>()->IsMousePrompt = true;
    }
    // The hands are used nowhere else, so whatever differs between the four pictures comes from
    // this choice.
    Player(game, hands).Choose(first);
    game.Advance(1);
  };
}

const ShotList Shots{
    {"input-mouse", ButtonsUnder(Hands::Mouse)},
    {"input-touch", ButtonsUnder(Hands::Touch)},
    {"input-keyboard", ButtonsUnder(Hands::Keyboard)},
    {"input-gamepad", ButtonsUnder(Hands::Gamepad)},
};

}  // namespace
}  // namespace Trovane
