/*
 * Filters a stereo mix block by block through two second-order filters in series, a dip and then a
 * high shelf. The constructor derives their coefficients once; Apply keeps the past samples of
 * each side in _states, so the blocks of one mix must come in order.
 */
#include "stage/audio/Equaliser.h"

#include <cmath>
#include <numbers>

namespace Trovane {

Equaliser::Equaliser(float dipFrequency, float dipGain, float shelfFrequency, float shelfGain) {
  constexpr float dipQ = 0.9f;
  constexpr float shelfQ = 0.707f;
  {
    // Dividing by 40 instead of 20 gives the square root of the wanted gain, because the filter
    // reaches a * a at its centre: -6 dB gives a = 0.708 and a factor of 0.501 there.
    const float a = std::pow(10.f, dipGain / 40);
    const float w = 2 * std::numbers::pi_v<float> * dipFrequency / SampleRate;
    const float alpha = std::sin(w) / (2 * dipQ);
    const float a0 = 1 + alpha / a;
    _dip = {(1 + alpha * a) / a0, -2 * std::cos(w) / a0, (1 - alpha * a) / a0, -2 * std::cos(w) / a0,
            (1 - alpha / a) / a0};
  }
  {
    const float a = std::pow(10.f, shelfGain / 40);
    const float w = 2 * std::numbers::pi_v<float> * shelfFrequency / SampleRate;
    const float alpha = std::sin(w) / (2 * shelfQ);
    const float cosine = std::cos(w);
    const float root = 2 * std::sqrt(a) * alpha;
    const float a0 = (a + 1) - (a - 1) * cosine + root;
    _shelf = {a * ((a + 1) + (a - 1) * cosine + root) / a0, -2 * a * ((a - 1) + (a + 1) * cosine) / a0,
              a * ((a + 1) + (a - 1) * cosine - root) / a0, 2 * ((a - 1) - (a + 1) * cosine) / a0,
              ((a + 1) - (a - 1) * cosine - root) / a0};
  }
}

float Equaliser::Biquad::operator()(float x, std::array<float, 4>& state) const {
  const float y = B0 * x + B1 * state[0] + B2 * state[1] - A1 * state[2] - A2 * state[3];
  // The new array is built from the old state before it is assigned, so the shift loses nothing.
  state = {x, state[0], y, state[2]};
  return y;
}

void Equaliser::Apply(StereoBlock& block) {
  for (size_t side = 0; side < 2; ++side) {
    float* samples = side == 0 ? block.Left : block.Right;
    for (int frame = 0; frame < BlockFrames; ++frame) {
      samples[frame] = _shelf(_dip(samples[frame], _states[side][0]), _states[side][1]);
    }
  }
}

}  // namespace Trovane
