/*
 * Feeds the mono sum of each block, less its bass, through four delay lines whose outputs are
 * added to the mix and fed back into one another. Every line is read for the whole block before
 * any is written, which works because each is longer than a block. Filter states and cursors carry
 * over, so blocks must come in order.
 */
#include "stage/audio/Reverb.h"

#include <algorithm>

namespace Trovane {
namespace {

constexpr float Feedback = 0.76f;
constexpr float Brightness = 0.45f;
constexpr float BassTracking = 0.04f;
/// Far too faint to hear, yet it keeps a dying room out of the slow subnormal numbers.
constexpr float Floor = 1e-15f;

}  // namespace

// Prime lengths, so that the reflections never line up.
Reverb::Reverb(float amount) : _amount(amount), _delays{Delay(1009), Delay(1433), Delay(1901), Delay(2477)} {}

void Reverb::Apply(StereoBlock& block) {
  float lines[4][BlockFrames];
  for (size_t line = 0; line < _delays.size(); ++line) {
    Delay& delay = _delays[line];
    delay.Read(lines[line]);
    // A one-pole low-pass inside the loop: each trip round the room loses more treble.
    for (float& sample : lines[line]) sample = delay.Dulled += Brightness * (sample - delay.Dulled);
  }

  for (int frame = 0; frame < BlockFrames; ++frame) {
    const float dry = (block.Left[frame] + block.Right[frame]) / 2 + Floor;
    // Follows the input slowly, so that subtracting it below leaves the higher part.
    _bass += BassTracking * (dry - _bass);
    const float input = (dry - _bass) / 2 + Floor;  // Bass would only muddy the room.

    const float a = lines[0][frame], b = lines[1][frame], c = lines[2][frame], d = lines[3][frame];
    block.Left[frame] += _amount * (a + c);
    block.Right[frame] += _amount * (b + d);
    // The four rows of signs are orthogonal and halved, so mixing keeps the energy and Feedback
    // alone scales it, to 0.76² ≈ 0.58 a pass.
    lines[0][frame] = input + Feedback / 2 * (a + b + c + d);
    lines[1][frame] = input + Feedback / 2 * (a - b + c - d);
    lines[2][frame] = input + Feedback / 2 * (a + b - c - d);
    lines[3][frame] = input + Feedback / 2 * (a - b - c + d);
  }
  for (size_t line = 0; line < _delays.size(); ++line) _delays[line].Write(lines[line]);
}

void Reverb::Delay::Read(float (&out)[BlockFrames]) const {
  // With 1009 samples and the cursor at 960, 49 come from the end and 15 from the start.
  const size_t beforeEnd = std::min<size_t>(BlockFrames, Samples.size() - Cursor);
  std::copy_n(Samples.data() + Cursor, beforeEnd, out);
  std::copy_n(Samples.data(), BlockFrames - beforeEnd, out + beforeEnd);
}

void Reverb::Delay::Write(const float (&in)[BlockFrames]) {
  const size_t beforeEnd = std::min<size_t>(BlockFrames, Samples.size() - Cursor);
  std::copy_n(in, beforeEnd, Samples.data() + Cursor);
  std::copy_n(in + beforeEnd, BlockFrames - beforeEnd, Samples.data());
  // The cursor now stands at the oldest sample, where the next Read begins.
  Cursor = (Cursor + BlockFrames) % Samples.size();
}

}  // namespace Trovane
