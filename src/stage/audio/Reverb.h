#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "stage/audio/Voice.h"

namespace Trovane {

/// A small, soft room: four delay lines that feed one another.
class Reverb {
 public:
  /// After this long the room has died away.
  static constexpr float TailSeconds = 1.1f;

  explicit Reverb(float amount);

  void Apply(StereoBlock& block);

 private:
  struct Delay {
    explicit Delay(std::size_t frames) : Samples(frames) {}

    /// What went in one length ago.
    void Read(float (&out)[BlockFrames]) const;
    void Write(const float (&in)[BlockFrames]);

    std::vector<float> Samples;
    std::size_t Cursor = 0;
    float Dulled = 0;
  };

  float _amount;
  float _bass = 0;
  std::array<Delay, 4> _delays;
};

}  // namespace Trovane
