#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What the recipes in assets/audio describe. The README there explains the notation and each field's unit.
namespace Trovane {

inline constexpr int SampleRate = 44100;
inline constexpr float MiddleC = 60;
inline constexpr int BeatsPerBar = 4;

enum class Waveform { Sine, Triangle, Saw, Square, Noise };
enum class FilterKind { None, LowPass, BandPass, HighPass };

/// One wave of an instrument, with its envelope, slides and filter.
struct Oscillator {
  Waveform Wave = Waveform::Sine;
  float Gain = 1;
  float Pan = 0;
  float Ratio = 1;

  float Attack = 0.003f;
  float Decay = 0.3f;
  /// Zero makes a struck sound, which rings out whatever the note's length.
  float Sustain = 0;
  float Release = 0.15f;

  float Slide = 0;
  float SlideTime = 0.1f;
  float Bend = 0;
  float Vibrato = 0;
  float Tremolo = 0;
  float Rate = 5.5f;

  float Fm = 0;
  float FmRatio = 1;
  float FmTime = 0.3f;

  FilterKind Filter = FilterKind::None;
  float Cutoff = 1000;
  float Q = 0.7f;
  float Sweep = 0;
  float SweepTime = 0.2f;
};

using Instrument = std::vector<Oscillator>;

/// Maps a stretch of a parameter's values onto another, and stays level outside it.
struct ParameterCurve {
  std::size_t Parameter = 0;
  float FromInput = 0;
  float ToInput = 1;
  float FromOutput = 0;
  float ToOutput = 1;

  float Progress(std::span<const float> parameters) const {
    return std::clamp((parameters[Parameter] - FromInput) / (ToInput - FromInput), 0.f, 1.f);
  }
  float operator()(std::span<const float> parameters) const {
    return FromOutput + (ToOutput - FromOutput) * Progress(parameters);
  }
};

struct Note {
  const Instrument* Sound = nullptr;
  double Start = 0;
  float Length = 0;
  float Pitch = MiddleC;
  float Gain = 1;
  float Pan = 0;
  /// Scales the note by a parameter, as that stands when the note begins.
  std::optional<ParameterCurve> Presence;
  /// The section that it belongs to, in the order written; -1 outside sections.
  std::int16_t Section = -1;
  /// Which of the recipe's labels it carries, such as the tune that it states; -1 for none.
  std::int16_t Label = -1;
  /// The rounds of a loop's cycle in which it plays, one bit each from the first; zero for all of them.
  std::uint32_t Rounds = 0;
};

struct TimelineMarker {
  std::string Name;
  double Start = 0;
};

/// An effect, an ambient loop or a piece of music. Times are in seconds.
struct SoundRecipe {
  std::string Bus;
  float Gain = 1;
  float Reverb = 0;
  /// A dip in the mix at a frequency and a shelf above another, in hertz and decibels; no gain, no filter.
  float DipFrequency = 800;
  float DipGain = 0;
  float ShelfFrequency = 3000;
  float ShelfGain = 0;
  float FadeOut = 0.06f;
  bool IsStereo = false;
  bool IsLoop = false;
  /// While it sounds, the buses that duck give way to it.
  bool Ducks = false;
  /// Beats a minute; zero for a sound that has no beat.
  float Tempo = 0;
  /// One round of a loop, or the time until a single sound has died away.
  double Length = 0;

  /// Each play is detuned at random by up to this many semitones, and raised by up to this many steps of the scale.
  float Vary = 0;
  int Wander = 0;
  std::optional<ParameterCurve> Climb;
  std::vector<ParameterCurve> GainCurves;
  std::vector<ParameterCurve> MuffleCurves;

  /// In order of time.
  std::vector<Note> Notes;
  /// The sections as written.
  std::vector<TimelineMarker> Markers;
  /// The names that notes may carry, such as "tune:Verse" or "fill:Roll".
  std::vector<std::string> Labels;
  /// For a loop, the order of its sections in each round of its cycle, as indices of Markers; empty to play them as
  /// written every time. Each round is as long as Length.
  std::vector<std::vector<std::size_t>> Rounds;

  int Channels() const { return IsStereo ? 2 : 1; }
  std::size_t RoundsInCycle() const { return std::max<std::size_t>(Rounds.size(), 1); }
  double SectionLength(std::size_t section) const {
    return (section + 1 < Markers.size() ? Markers[section + 1].Start : Length) - Markers[section].Start;
  }
  /// The sections in the order in which the round (from zero) plays them, from the round's start.
  std::vector<TimelineMarker> MarkersOfRound(std::int64_t round) const;
  /// The indices of Markers in that order.
  std::vector<std::size_t> OrderOfRound(std::int64_t round) const;
};

struct ParameterRecipe {
  std::string Name;
  float Default = 0;
  float Maximum = 1;
  /// Units a second at which the heard value follows the set one; zero jumps.
  float SeekSpeed = 0;
  /// The names of the values 0, 1 and so on.
  std::vector<std::string> Labels;
};

/// A change to one bus that lasts while an instance of the snapshot plays.
struct SnapshotRecipe {
  std::string Bus;
  float Gain = 1;
  float Muffle = 0;
  float Fade = 0.25f;
};

/// Everything that the game can play, by path: "event:/SFX/UI/Error", "snapshot:/SlowMo".
struct SoundBank {
  /// Reads project.sound in `folder` and what it includes. A mistake throws, with its file and line.
  static SoundBank Load(const std::filesystem::path& folder);

  std::optional<std::size_t> FindParameter(std::string_view name) const;
  std::vector<float> DefaultParameters() const;

  std::vector<ParameterRecipe> Parameters;
  std::map<std::string, std::shared_ptr<const Instrument>, std::less<>> Instruments;
  std::map<std::string, std::shared_ptr<const SoundRecipe>, std::less<>> Events;
  std::map<std::string, SnapshotRecipe, std::less<>> Snapshots;
  /// The fader of each bus that has one, by its path ("Bus:/Master/Music"): a gain on everything within it.
  std::map<std::string, float, std::less<>> BusGains;
  /// The gain that a bus falls to while an event that ducks is sounding, for each bus that gives way.
  std::map<std::string, float, std::less<>> BusDucks;
};

}  // namespace Trovane
