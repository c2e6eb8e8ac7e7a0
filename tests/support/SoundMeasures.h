#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace Trovane {

inline float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// The mean power in decibels, where 0 is full scale.
inline float Level(std::span<const float> samples) {
  double power = 1e-20;
  for (const float sample : samples) power += sample * sample;
  return static_cast<float>(10 * std::log10(power / static_cast<double>(samples.size())));
}

/// One side of an interleaved stereo mix: 0 is the left.
inline std::vector<float> Side(std::span<const float> mix, std::size_t side) {
  std::vector<float> samples;
  for (std::size_t index = side; index < mix.size(); index += 2) samples.push_back(mix[index]);
  return samples;
}

/// The steps from sample to sample, in which clicks and treble stand out.
inline std::vector<float> Steps(std::span<const float> samples) {
  std::vector<float> steps;
  for (std::size_t index = 1; index < samples.size(); ++index) steps.push_back(samples[index] - samples[index - 1]);
  return steps;
}

}  // namespace Trovane
