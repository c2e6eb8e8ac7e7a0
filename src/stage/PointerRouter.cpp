#include "stage/PointerRouter.h"

#include <SDL.h>

#include "stage/Stage.h"

namespace Trovane {

void PointerRouter::Route(const SDL_Event& event) {
  using enum PointerEvent::Kind;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      _mouse = _stage.WindowToCanvas({event.motion.x, event.motion.y});
      if (!_finger) Send({Drag, _mouse});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      _mouse = _stage.WindowToCanvas({event.button.x, event.button.y});
      if (event.button.button == SDL_BUTTON_LEFT) Send({event.type == SDL_MOUSEBUTTONDOWN ? Press : Release, _mouse});
      break;
    case SDL_MOUSEWHEEL: Offer({Wheel, _mouse, {event.wheel.x, event.wheel.y}}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: RouteFinger(event); break;
    default: break;
  }
}

void PointerRouter::RouteFinger(const SDL_Event& event) {
  using enum PointerEvent::Kind;
  if (event.type == SDL_FINGERDOWN && !_finger) _finger = event.tfinger.fingerId;
  if (_finger != event.tfinger.fingerId) return;
  if (event.type == SDL_FINGERUP) _finger.reset();
  const PixelSize size = _stage.GetWindow().Size();
  Send({event.type == SDL_FINGERDOWN ? Press
        : event.type == SDL_FINGERUP ? Release
                                     : Drag,
        _stage.WindowToCanvas(Vec2{event.tfinger.x, event.tfinger.y} * Vec2{size.Width, size.Height})});
}

void PointerRouter::Send(const PointerEvent& event) {
  if (event.What == PointerEvent::Kind::Drag) {
    if (_holder) _holder->OnPointer(event);
    return;
  }
  // A press while another is held ends that one first.
  if (const auto holder = std::exchange(_holder, nullptr))
    holder->OnPointer({PointerEvent::Kind::Release, event.Position});
  if (event.What == PointerEvent::Kind::Press) {
    _holder = Offer(event);
    if (_stage.KeyboardFocus != _holder) _stage.KeyboardFocus = nullptr;
  }
}

// View items are not clicked from here: a click goes to what the scene's input hub holds as hovered, which its pointer
// controller hit-tests again, because tips, selection and focus decide on that list. This serves only the controls.
Node* PointerRouter::Offer(const PointerEvent& event) {
  const std::vector<Node*> hits = _stage.HitTest(event.Position);
  Node* node = hits.empty() ? nullptr : hits.front();
  while (node && !node->OnPointer(event)) node = node->Parent();
  return node;
}

}  // namespace Trovane
