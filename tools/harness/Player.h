#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "harness/GameSession.h"
#include "screens/input/InputHandler.h"

namespace Trovane {

TROVANE_ENUM(Hands, Mouse, Touch, Keyboard, Gamepad)

/// Plays a session through the events that real devices send.
/// Whatever it cannot do, such as reach a button, it throws.
class Player {
 public:
  explicit Player(GameSession& game, Hands uses = Hands::Mouse) : Uses(uses), _game(game) {}

  Hands Uses;

  /// The exposed item of the active scene that has this `Name`, or shows the interface text of this key.
  static AViewItem* TryFind(std::string_view nameOrKey);
  static AViewItem& Find(std::string_view nameOrKey);

  /// Hovers with the mouse, or walks the focus there with keys. A finger does nothing.
  void PointAt(AViewItem& item);
  /// Activates an item with whatever it `Uses`; a finger taps twice where the first tap only selects.
  void Choose(AViewItem& item);
  void Choose(std::string_view nameOrKey) { Choose(Find(nameOrKey)); }

  void Click(Vec2 point, Uint8 button = SDL_BUTTON_LEFT);
  void Touch(Vec2 from, Vec2 to, double seconds = 0);
  void Press(SDL_Scancode key);
  void Press(SDL_GameControllerButton button);
  /// Presses the key, or under `Hands::Gamepad` the button.
  void Press(SDL_Scancode key, SDL_GameControllerButton button) { Uses == Hands::Gamepad ? Press(button) : Press(key); }
  void Send(SDL_Event event);

 private:
  void TapUntilItActs(AViewItem& item);
  void Step(Coord direction);
  void WalkFocusTo(AViewItem& item);

  GameSession& _game;
};

}  // namespace Trovane
