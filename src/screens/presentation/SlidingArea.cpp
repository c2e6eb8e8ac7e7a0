#include "screens/presentation/SlidingArea.h"

namespace Trovane {

SlidingArea::SlidingArea(Vec2 center) : _content(Add().At(-center)), _rest(center) { At(center).Hidden(); }

void SlidingArea::EnterScene(Vec2 from, float seconds, Easing easing) {
  _entrance.Kill();
  At(_rest + from).SetActive(true);
  _entrance = TweenMove(_rest, seconds).Ease(std::move(easing));
}

void SlidingArea::Bump(float intensity, float seconds, bool waitsForEntrance) {
  constexpr float DegreesPerIntensity = 1.2F;
  // An area that has yet to come in has nothing to show for a bump, and takes none.
  if (!IsActive() || (waitsForEntrance && !HasEntered())) return;
  _wobble.Complete();
  // The panels also shake along the depth of the screen, which a flat stage cannot show: the turn is what is seen.
  _wobble = ShakeRotation(seconds, DegreesPerIntensity * intensity, {.Vibrato = 3});
}

}  // namespace Trovane
