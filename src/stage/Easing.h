#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

namespace Trovane {

/// Maps the share of a tween's time that has passed to the share of its way that is covered.
using Easing = std::function<float(float)>;

float Linear(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InExpo(float t);
float OutExpo(float t);
float InOutExpo(float t);
float InCirc(float t);
float OutCirc(float t);
float InOutCirc(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);
float InElastic(float t);
float OutElastic(float t);
float InOutElastic(float t);
float InBounce(float t);
float OutBounce(float t);
float InOutBounce(float t);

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
