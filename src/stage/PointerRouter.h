#pragma once

#include <cstdint>
#include <optional>

#include "stage/Node.h"

union SDL_Event;

namespace Trovane {

/// Hands presses, drags and wheel turns to the controls that follow them by themselves: sliders, scroll views, fields.
class PointerRouter {
 public:
  explicit PointerRouter(Stage& stage) : _stage(stage) {}

  void Route(const SDL_Event& event);

 private:
  void RouteFinger(const SDL_Event& event);
  void Send(const PointerEvent& event);
  Node* Offer(const PointerEvent& event);

  Stage& _stage;
  Handle<Node> _holder;
  Vec2 _mouse{0, 0};
  std::optional<std::int64_t> _finger;
};

}  // namespace Trovane
