#pragma once

#include <cstdint>

#include "stage/audio/Recipe.h"

namespace Trovane {

/// Envelopes, slides and filters are worked out once for this many frames.
inline constexpr int BlockFrames = 64;
inline constexpr float BlockSeconds = static_cast<float>(BlockFrames) / SampleRate;

struct StereoBlock {
  float Left[BlockFrames]{};
  float Right[BlockFrames]{};
};

/// One oscillator sounding one note.
class Voice {
 public:
  Voice(const Oscillator& oscillator, const Note& note, std::uint32_t noiseSeed);

  /// How long the oscillator is heard when its note is held for `noteLength`.
  static float Duration(const Oscillator& oscillator, float noteLength);

  bool IsFinished() const { return _time >= _duration; }
  void AddTo(StereoBlock& mix);

 private:
  using Samples = float[BlockFrames];

  float Envelope(float time) const;
  float PitchRatio() const;
  void Generate(Samples& samples);
  void Filter(Samples& samples);

  const Oscillator* _oscillator;
  float _frequency;
  float _noteLength;
  float _duration;
  float _leftGain;
  float _rightGain;

  float _time = 0;
  float _level = 0;
  float _phase = 0;
  float _modulatorPhase = 0;
  float _bandState = 0;
  float _lowState = 0;
  std::uint32_t _noise;
};

}  // namespace Trovane
