#include "stage/Easing.h"

#include <algorithm>
#include <cmath>

#include <tweeny/easing.h>

namespace Trovane {

float Linear(float t) { return t; }
float InOutSine(float t) { return tweeny::easing::sinusoidalInOut.run(t, 0.0f, 1.0f); }
float InQuad(float t) { return tweeny::easing::quadraticIn.run(t, 0.0f, 1.0f); }
float OutQuad(float t) { return tweeny::easing::quadraticOut.run(t, 0.0f, 1.0f); }
float InOutQuad(float t) { return tweeny::easing::quadraticInOut.run(t, 0.0f, 1.0f); }
float InCubic(float t) { return tweeny::easing::cubicIn.run(t, 0.0f, 1.0f); }
float OutCubic(float t) { return tweeny::easing::cubicOut.run(t, 0.0f, 1.0f); }
float OutExpo(float t) { return tweeny::easing::exponentialOut.run(t, 0.0f, 1.0f); }
float OutCirc(float t) { return tweeny::easing::circularOut.run(t, 0.0f, 1.0f); }
float InBack(float t) { return tweeny::easing::backIn.run(t, 0.0f, 1.0f); }
float OutBack(float t) { return tweeny::easing::backOut.run(t, 0.0f, 1.0f); }
Easing OutBackBy(float overshoot) {
  return [overshoot](float t) {
    const float u = t - 1;
    return u * u * ((overshoot + 1) * u + overshoot) + 1;
  };
}

Easing InBackBy(float overshoot) {
  return [overshoot](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

float OutElastic(float t) { return tweeny::easing::elasticOut.run(t, 0.0f, 1.0f); }

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) { std::ranges::stable_sort(_keys, {}, &Key::Time); }

float Curve::operator()(float time) const {
  if (_keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
  if (next == _keys.begin()) return _keys.front().Value;
  if (next == _keys.end()) return _keys.back().Value;

  const auto index = static_cast<std::size_t>(next - _keys.begin());
  const Key from = _keys[index - 1];
  const float span = next->Time - from.Time;
  const float t = (time - from.Time) / span;
  const float u = 1 - t;
  return std::lerp(from.Value, next->Value, t * t * (3 - 2 * t)) +
         span * t * u * (u * SlopeAt(index - 1) - t * SlopeAt(index));
}

/// Level at the ends and at peaks, and never so steep that the curve would swing past a key.
float Curve::SlopeAt(std::size_t index) const {
  if (index == 0 || index + 1 == _keys.size()) return 0;
  const auto slope = [](Key a, Key b) { return a.Time == b.Time ? 0 : (b.Value - a.Value) / (b.Time - a.Time); };
  const float before = slope(_keys[index - 1], _keys[index]);
  const float after = slope(_keys[index], _keys[index + 1]);
  return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace Trovane
