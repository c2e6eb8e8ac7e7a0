#pragma once

#include "stage/Node.h"

namespace Trovane {

/// A region of the encounter screen that is out of sight until it slides in, and wobbles about its own centre.
class SlidingArea : public Node {
 public:
  explicit SlidingArea(Vec2 center);

  /// Where its parts go. The origin is the canvas's.
  Node& Content() const { return _content; }
  bool HasEntered() const { return IsActive() && !_entrance.IsPlaying(); }

  void EnterScene(Vec2 from, float seconds, Easing easing);
  /// With `waitsForEntrance`, it does nothing until the area has entered.
  void Bump(float intensity, float seconds, bool waitsForEntrance = false);

 private:
  Node& _content;
  Vec2 _rest;
  Tween _entrance;
  Tween _wobble;
};

}  // namespace Trovane
