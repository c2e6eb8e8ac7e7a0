/*
 * Renders one oscillator of a note block by block and adds it to a stereo mix. AddTo generates the
 * wave, filters it if asked, and scales it by a level that glides towards the envelope. Pitch,
 * cutoff and envelope are worked out from the voice's time once a block, while phases, filter
 * states and noise carry over. The oscillator is held by pointer, so it must outlive the voice.
 */
#include "stage/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Trovane {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float MiddleCFrequency = 261.6256f;
// Caps both the pitch and the cutoff. Staying below half the sample rate keeps the tangent in
// Filter finite and positive.
constexpr float HighestFrequency = 0.42f * SampleRate;

/// Falls from 1 to a thousandth, which is as good as silence, in `duration`.
float Fall(float time, float duration) { return std::exp(-6.9f * std::max(time, 0.f) / duration); }

float Semitones(float interval) { return std::exp2(interval / 12); }

/// The fraction of a phase, which is counted in turns and never far below zero.
float Wrap(float phase) { return phase + 16 - static_cast<float>(static_cast<int>(phase + 16)); }

/// A refined parabola: within a thousandth of the sine, at a fraction of its cost.
float SineOf(float phase) {
  // Runs from 1 to -1 over a turn. At phase 0.25 it is 0.5, which makes the rough value 4 * 0.5 *
  // 0.5 = 1 and the result 1.
  const float x = 1 - 2 * phase;
  const float rough = 4 * x * (x < 0 ? 1 + x : 1 - x);
  return rough * (0.775f + 0.225f * (rough < 0 ? -rough : rough));
}

/// A saw whose jump is rounded over two samples, which keeps high notes from aliasing.
float SawOf(float phase, float step) {
  // Falls from 1 to 0 in the first step of a turn and from 0 to -1 in the last. Squared with its
  // sign kept, it brings both sides of the jump to 0.
  const float edge = phase < step ? 1 - phase / step : phase > 1 - step ? (1 - phase) / step - 1 : 0;
  return 2 * phase - 1 + (edge < 0 ? -edge * edge : edge * edge);
}

}  // namespace

Voice::Voice(const Oscillator& oscillator, const Note& note, std::uint32_t noiseSeed)
    : _oscillator(&oscillator),
      _frequency(MiddleCFrequency * Semitones(note.Pitch - MiddleC) * oscillator.Ratio),
      _noteLength(note.Length),
      _duration(Duration(oscillator, note.Length)),
      _noise(noiseSeed) {
  // Constant power: the squares of the two gains add up to the same at any pan. The centre gives 1
  // and 1, hard right 0 and about 1.41.
  const float pan = std::clamp(note.Pan + oscillator.Pan, -1.f, 1.f);
  _leftGain = note.Gain * oscillator.Gain * std::sqrt(1 - pan);
  _rightGain = note.Gain * oscillator.Gain * std::sqrt(1 + pan);
}

float Voice::Duration(const Oscillator& oscillator, float noteLength) {
  // Both ends are where Fall has reached a thousandth. With the default oscillator a struck note
  // lasts 0.003 + 0.3 seconds, however long it is held.
  return oscillator.Sustain > 0 ? noteLength + oscillator.Release : oscillator.Attack + oscillator.Decay;
}

void Voice::AddTo(StereoBlock& mix) {
  Samples samples;
  Generate(samples);
  if (_oscillator->Filter != FilterKind::None) Filter(samples);

  // Moved on only after the samples are made: pitch and filter belong to the block's start, the
  // level's target to its end.
  _time += BlockSeconds;
  // The last block glides to zero, since dropping the remaining level at once could click.
  const float target = IsFinished() ? 0 : Envelope(_time);
  const float slope = (target - _level) / BlockFrames;
  for (int frame = 0; frame < BlockFrames; ++frame) {
    const float sample = samples[frame] * (_level + slope * static_cast<float>(frame));
    mix.Left[frame] += sample * _leftGain;
    mix.Right[frame] += sample * _rightGain;
  }
  _level = target;
}

float Voice::Envelope(float time) const {
  const Oscillator& shape = *_oscillator;
  // Shaped into an S-curve in the return below, so that the attack starts and ends without a
  // corner.
  const float rise = std::min(time / shape.Attack, 1.f);
  const float body = std::lerp(shape.Sustain, 1.f, Fall(time - shape.Attack, shape.Decay));
  // Fall treats negative times as zero, so this stays at 1 until the note's length has passed.
  const float release = shape.Sustain > 0 ? Fall(time - _noteLength, shape.Release) : 1;
  // Swings between 1 and 1 - Tremolo, so it only ever makes the sound quieter when Tremolo lies
  // from 0 to 1.
  const float tremolo = 1 - shape.Tremolo * (1 - SineOf(Wrap(time * shape.Rate))) / 2;
  return rise * rise * (3 - 2 * rise) * body * release * tremolo;
}

float Voice::PitchRatio() const {
  const Oscillator& shape = *_oscillator;
  // Slide is an offset in semitones that dies away to the note's own pitch, while Bend keeps
  // adding semitones each second.
  return Semitones(shape.Slide * Fall(_time, shape.SlideTime) + shape.Bend * _time +
                   shape.Vibrato * SineOf(Wrap(_time * shape.Rate)));
}

void Voice::Generate(Samples& samples) {
  const Oscillator& shape = *_oscillator;
  const float step = std::min(_frequency * PitchRatio(), HighestFrequency) / SampleRate;
  const auto fill = [&](auto wave) {
    for (float& sample : samples) {
      sample = wave(_phase);
      // The step is at most 0.42, so one subtraction is enough to keep the phase within a turn.
      _phase += _phase + step < 1 ? step : step - 1;
    }
  };

  switch (shape.Wave) {
    case Waveform::Sine:
      // Phases count in turns, hence the division by 2 * Pi. Once the modulation has faded to
      // almost nothing, the cheaper plain sine takes over.
      if (const float depth = shape.Fm * Fall(_time, shape.FmTime) / (2 * Pi); depth > 1e-4f) {
        return fill([&](float phase) {
          _modulatorPhase = Wrap(_modulatorPhase + step * shape.FmRatio);
          return SineOf(Wrap(phase + depth * SineOf(_modulatorPhase)));
        });
      }
      return fill(SineOf);
    case Waveform::Triangle: return fill([](float phase) { return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase; });
    case Waveform::Saw: return fill([step](float phase) { return SawOf(phase, step); });
    case Waveform::Square:
      // Two saws half a turn apart cancel each other's slope: at phase 0.25 this is -0.5 - 0.5 =
      // -1. Both jumps of the square are rounded as the saw's is.
      return fill(
          [step](float phase) { return SawOf(phase, step) - SawOf(phase + (phase < 0.5f ? 0.5f : -0.5f), step); });
    case Waveform::Noise:
      return fill([this](float) {
        // Relies on unsigned overflow wrapping round. Read as signed and scaled, the state lies
        // from -1 up to just under 1.
        _noise = _noise * 1664525u + 1013904223u;
        return static_cast<float>(static_cast<std::int32_t>(_noise)) * 0x1p-31f;
      });
  }
}

/// A state-variable filter, which stays stable however fast it is swept.
void Voice::Filter(Samples& samples) {
  const Oscillator& shape = *_oscillator;
  // Sweep is in octaves: 2 starts at four times Cutoff and settles towards it.
  float cutoff = shape.Cutoff * std::exp2(shape.Sweep * Fall(_time, shape.SweepTime));
  if (shape.Wave == Waveform::Noise) cutoff *= _frequency * PitchRatio() / MiddleCFrequency;  // Its only pitch.

  const float gain = std::tan(Pi * std::clamp(cutoff, 20.f, HighestFrequency) / SampleRate);
  const float damping = 1 / shape.Q;
  const float scale = 1 / (1 + gain * (gain + damping));
  for (float& sample : samples) {
    // Solves for the present sample's high part directly, with no delay in the feedback. Band and
    // low follow from it, so this order matters.
    const float high = (sample - (gain + damping) * _bandState - _lowState) * scale;
    const float band = gain * high + _bandState;
    const float low = gain * band + _lowState;
    _bandState = gain * high + band;
    _lowState = gain * band + low;
    sample = shape.Filter == FilterKind::LowPass ? low : shape.Filter == FilterKind::BandPass ? band : high;
  }
}

}  // namespace Trovane
