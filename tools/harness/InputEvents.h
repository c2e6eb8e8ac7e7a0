/*
 * Builds SDL event values that look like input from a keyboard, mouse, touch screen or game
 * controller. Each function zero-fills an event, sets its type and the matching fields, and
 * returns it by value. Nothing is queued here: the caller pushes the event, as `Player::Send`
 * does.
 */
#pragma once

#include <SDL.h>
#include <glm/vec2.hpp>

/// SDL events as real devices would send them.
namespace Trovane::InputEvents {

inline SDL_Event Key(SDL_Scancode key, bool isDown) {
  SDL_Event event{};
  event.type = isDown ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = isDown ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = key;
  // The keycode comes from the scancode through SDL's current layout, so code that reads either
  // one sees the same key.
  event.key.keysym.sym = SDL_GetKeyFromScancode(key);
  return event;
}

inline SDL_Event MouseMove(glm::ivec2 windowPosition) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = windowPosition.x;
  event.motion.y = windowPosition.y;
  return event;
}

inline SDL_Event MouseButton(Uint8 button, bool isDown, glm::ivec2 windowPosition) {
  SDL_Event event{};
  event.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.state = isDown ? SDL_PRESSED : SDL_RELEASED;
  event.button.button = button;
  event.button.x = windowPosition.x;
  event.button.y = windowPosition.y;
  return event;
}

/// `type` is SDL_FINGERDOWN, SDL_FINGERMOTION or SDL_FINGERUP; the place is a fraction of the window, y down.
inline SDL_Event Finger(SDL_EventType type, glm::vec2 place, SDL_FingerID finger = 1) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = finger;
  event.tfinger.x = place.x;
  event.tfinger.y = place.y;
  return event;
}

inline SDL_Event PadButton(SDL_GameControllerButton button, bool isDown) {
  SDL_Event event{};
  event.type = isDown ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  event.cbutton.state = isDown ? SDL_PRESSED : SDL_RELEASED;
  event.cbutton.button = static_cast<Uint8>(button);
  return event;
}

/// `value` runs from -1 to 1, y down.
inline SDL_Event PadAxis(SDL_GameControllerAxis axis, float value) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.axis = static_cast<Uint8>(axis);
  // SDL_JOYSTICK_AXIS_MAX is 32767, so 1 gives 32767, 0.5 gives 16383 and -1 gives -32767. A
  // `value` outside -1 to 1 would not fit the Sint16.
  event.caxis.value = static_cast<Sint16>(value * SDL_JOYSTICK_AXIS_MAX);
  return event;
}

}  // namespace Trovane::InputEvents
