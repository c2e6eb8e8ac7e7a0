#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stage/audio/Recipe.h"

namespace Trovane {

/// "C4" is 60; "F#3" and "Bb2" work too.
int ParsePitch(std::string_view name);

struct Chord {
  /// Reads "C", "Am", "G7", "Dm7", "Fmaj7" or "Gsus".
  explicit Chord(std::string_view name);

  /// Zero for C.
  int Root = 0;
  /// Semitones from the root to the third, the fifth and the seventh (the octave, in a chord that has none).
  std::array<int, 3> Intervals{};
};

/// The stretch of the timeline that a pattern is laid on.
struct Passage {
  double Start = 0;
  double SecondsPerBeat = 1;
  /// One to a bar. With chords, patterns repeat until the bars are full; without, they play once.
  std::vector<Chord> Chords;

  double Beats() const { return static_cast<double>(Chords.size()) * BeatsPerBar; }
};

/// A row of evenly spaced steps for one instrument. Times are in beats.
struct Pattern {
  /// Gives every note its instrument, gain, pan and presence.
  Note Prototype;
  std::vector<std::string> Steps;
  double Offset = 0;
  double StepLength = 1;
  /// The share of its steps for which a note is held.
  float Gate = 0.9f;
  /// Chord tones are placed from this pitch upwards.
  int LowestPitch = 48;
  float Transpose = 0;
  /// Above zero, each note comes back twice, this far apart, fainter and from the sides.
  double Echo = 0;
  /// Each note is this many times as loud as the one before.
  float Fade = 1;
  /// What its notes are marked as, such as "tune:Verse"; empty for nothing.
  std::string Label;

  std::vector<Note> LayOn(const Passage& passage) const;
};

}  // namespace Trovane
