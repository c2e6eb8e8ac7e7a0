/*
 * Starts a node's animations: blends of a field, jumps, relative scaling and shakes. Each goes to
 * the stage's tween system as a begin function that returns the step run with progress t, so a
 * start value read inside begin is taken when the run begins, not when the tween is made. Shakes
 * add changes to separate shake fields instead of setting them, so several can overlap and each
 * takes back its own share.
 */
#include <algorithm>
#include <cmath>

#include "stage/Node.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

float Blend(float from, float to, float t) { return std::lerp(from, to, t); }
Vec2 Blend(Vec2 from, Vec2 to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }
Color Blend(Color from, Color to, float t) { return t == 1 ? to : from.Mixed(to, t); }

template <class T>
Tween StartBlend(Node& owner, T& field, T to, float seconds) {
  // The field is captured by reference, so it must outlive the tween.
  return owner.GetStage().Tweens().Start(
      owner, seconds, [&field, to] { return [&field, from = field, to](float t) { field = Blend(from, to, t); }; });
}

/// The points that a shake swings through, within the unit circle. It starts and ends at rest.
std::vector<Vec2> ShakePath(Stage& stage, float seconds, ShakeStyle style) {
  // A Vibrato of 10 over 0.5 seconds gives 5 swings, which with FadesOut reach 1, 0.8, 0.6, 0.4
  // and 0.2 of full strength.
  const int swings = std::max(static_cast<int>(static_cast<float>(style.Vibrato) * seconds), 2);
  std::vector<Vec2> path{{0, 0}};
  float angle = stage.CosmeticRandom(0, 360);
  for (int swing = 0; swing < swings; ++swing) {
    const float strength = style.FadesOut ? 1 - static_cast<float>(swing) / static_cast<float>(swings) : 1;
    path.push_back(UnitVector(angle) * strength);
    const float stray = style.Harmonic ? (swing % 2 == 0 ? 1.0f : -1.0f) * stage.CosmeticRandom(0, style.Randomness)
                                       : stage.CosmeticRandom(-style.Randomness, style.Randomness);
    // Half a turn throws the next swing to the opposite side, give or take the stray.
    angle += 180 + stray;
  }
  path.emplace_back(0, 0);
  return path;
}

Vec2 PointOnPath(const std::vector<Vec2>& path, float t) {
  const float place = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(path.size() - 1);
  // At t = 1 the place is the last point, so the index is held one short of it and the fraction
  // becomes 1; a path of 7 points gives index 5.
  const std::size_t index = std::min(static_cast<std::size_t>(place), path.size() - 2);
  return Blend(path[index], path[index + 1], OutQuad(place - static_cast<float>(index)));
}

}  // namespace

Tween Node::TweenField(float& field, float to, float seconds) { return StartBlend(*this, field, to, seconds); }
Tween Node::TweenField(Vec2& field, Vec2 to, float seconds) { return StartBlend(*this, field, to, seconds); }
Tween Node::TweenField(Color& field, Color to, float seconds) { return StartBlend(*this, field, to, seconds); }

Tween Node::TweenValue(double from, double to, float seconds, std::function<void(double)> show) {
  return _stage.Tweens().Start(*this, seconds, [from, to, show = std::move(show)] {
    return [from, to, show](float t) { show(std::lerp(from, to, double{t})); };
  });
}

Tween Node::TweenJump(Vec2 to, float height, int jumps, float seconds) {
  const auto begin = [=, this] {
    return [=, this, from = Position](float t) {
      // The fraction within the current hop makes a parabola that is 0 at both ends and peaks at
      // height: with 2 jumps, t = 0.25 gives hop 0.5, and 4 * 0.5 * 0.5 is 1.
      const float hop = t * static_cast<float>(jumps) - std::floor(t * static_cast<float>(jumps));
      Position = Blend(from, to, t) + Vec2{0, 4 * height * hop * (1 - hop)};
    };
  };
  return _stage.Tweens().Start(*this, seconds, begin).Ease(Linear);
}

Tween Node::TweenScaleBy(Vec2 amount, float seconds) {
  return _stage.Tweens().Start(*this, seconds, [this, amount] {
    // Adds just the progress made since the last step, so other changes to Scale in the meantime
    // are kept.
    return [this, amount, shown = 0.0f](float t) mutable { Scale += amount * (t - std::exchange(shown, t)); };
  });
}

Tween Node::ShakePosition(float seconds, Vec2 strength, ShakeStyle style) {
  if (!style.Snaps) return Shake(seconds, style, [this, strength](Vec2 change) { _shakeOffset += change * strength; });
  // A snapping shake keeps its own exact offset and shows it rounded, so that rounding never adds up.
  return Shake(seconds, style, [this, strength, exact = std::make_shared<Vec2>(0, 0)](Vec2 change) {
    // Two changes of 0.4 take exact to 0.4 and then 0.8, so 0 and then 1 is added; rounding each
    // change alone would add nothing.
    const Vec2 shown = glm::round(*exact);
    *exact += change * strength;
    _shakeOffset += glm::round(*exact) - shown;
  });
}

Tween Node::ShakeRotation(float seconds, float degrees, ShakeStyle style) {
  return Shake(seconds, style, [this, degrees](Vec2 change) { _shakeAngle += change.x * degrees; });
}

Tween Node::ShakeScale(float seconds, Vec2 strength, ShakeStyle style) {
  return Shake(seconds, style, [this, strength](Vec2 change) { _shakeScale += change * strength; });
}

Tween Node::Shake(float seconds, ShakeStyle style, std::function<void(Vec2)> nudge) {
  // The copies of moveTo share shown, so the closing callback knows how far the steps have gone
  // and can take it back.
  const auto moveTo = [this, nudge = std::move(nudge), shown = std::make_shared<Vec2>(0, 0)](Vec2 point) {
    nudge(point - std::exchange(*shown, point));
    // Rounding must not leave the node a hair askew, which would blur its text for good.
    if (std::abs(_shakeAngle) < 1e-3f) _shakeAngle = 0;
    if (glm::length(_shakeOffset) < 1e-3f) _shakeOffset = {0, 0};
    if (glm::length(_shakeScale) < 1e-5f) _shakeScale = {0, 0};
  };
  const auto begin = [moveTo, path = ShakePath(_stage, seconds, style)] {
    return [moveTo, path](float t) { moveTo(PointOnPath(path, t)); };
  };
  // PointOnPath already eases each leg, so t itself has to run evenly.
  return _stage.Tweens().Start(*this, seconds, begin, [moveTo] { moveTo({0, 0}); }).Ease(Linear);
}

TweenSequence Node::Sequence() { return _stage.Tweens().StartSequence(*this); }

void Node::KillTweens() { std::ranges::for_each(_stage.Tweens().TweensOf(*this), &Tween::Kill); }

void Node::CompleteTweens() { std::ranges::for_each(_stage.Tweens().TweensOf(*this), &Tween::Complete); }

bool Node::IsTweening() const { return !_stage.Tweens().TweensOf(*this).empty(); }

}  // namespace Trovane
