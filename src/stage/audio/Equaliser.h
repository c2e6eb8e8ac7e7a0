#pragma once

#include <array>

#include "stage/audio/Voice.h"

namespace Trovane {

/// A dip at one frequency and a shelf above another, for a whole mix: what a piece of music needs to sound open.
class Equaliser {
 public:
  /// Gains in decibels; the dip is an octave and a half wide.
  Equaliser(float dipFrequency, float dipGain, float shelfFrequency, float shelfGain);

  void Apply(StereoBlock& block);

 private:
  struct Biquad {
    float B0 = 1, B1 = 0, B2 = 0, A1 = 0, A2 = 0;
    float operator()(float x, std::array<float, 4>& state) const;
  };

  Biquad _dip;
  Biquad _shelf;
  /// For each side and each filter: the last two inputs and outputs.
  std::array<std::array<std::array<float, 4>, 2>, 2> _states{};
};

}  // namespace Trovane
