#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

namespace Trovane {

/// Maps the share of a tween's time that has passed to the share of its way that is covered.
using Easing = std::function<float(float)>;

float Linear(float t);
float InOutSine(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float OutExpo(float t);
float OutCirc(float t);
float InBack(float t);
float OutBack(float t);
/// Runs past the end and comes back (before the start, for `InBackBy`); `OutBack` and `InBack` overshoot by 1.70158.
Easing OutBackBy(float overshoot);
Easing InBackBy(float overshoot);
float OutElastic(float t);

/// A smooth curve through hand-placed keys, level beyond the first and the last. It serves as an easing too.
class Curve {
 public:
  struct Key {
    float Time = 0;
    float Value = 0;
  };

  Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
  explicit Curve(std::vector<Key> keys);

  float operator()(float time) const;

 private:
  float SlopeAt(std::size_t index) const;

  std::vector<Key> _keys;
};

}  // namespace Trovane
