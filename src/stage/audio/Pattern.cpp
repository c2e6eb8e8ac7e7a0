/*
 * Turns rows of textual steps into timed notes. LayOn strips the bar lines, walks the steps (again
 * and again if the passage has chords), resolves each sounding step to pitches through the chord
 * of its bar, and adds the echoes. Beats become seconds only here, by the passage's tempo. The
 * notes come out in order of steps, with echoes straight after their source, so they are not
 * sorted by time.
 */
#include "stage/audio/Pattern.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "stage/audio/RecipeLine.h"

namespace Trovane {
namespace {

constexpr int Octave = 12;
constexpr float GhostNoteGain = 0.45f;
constexpr double Tolerance = 1e-3;

/// Takes the letter and its accidental off the front of `name`.
int TakePitchClass(std::string_view& name) {
  // The index of a letter in this string is its distance from C in semitones: D is at 2, F at 5, B
  // at 11.
  const size_t natural = name.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(name.front());
  if (natural == std::string_view::npos) throw std::runtime_error("not a note: " + std::string(name));
  name.remove_prefix(1);
  const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
  if (accidental != 0) name.remove_prefix(1);
  return static_cast<int>(natural) + accidental;
}

// The second modulo is needed because % keeps the sign: from 48 up to pitch class 9, -39 % 12 is
// -3, which becomes 9 and gives 57.
int FirstPitchFrom(int lowest, int pitchClass) { return lowest + ((pitchClass - lowest) % Octave + Octave) % Octave; }

// Degrees count scale steps from 1, so only 1, 3, 5 and 7 and their octaves are allowed. Degree 10
// gives one octave and step 2, hence Intervals[0], the third.
int ChordTone(const Chord& chord, int degree, int lowest) {
  const int root = FirstPitchFrom(lowest, chord.Root) + (degree - 1) / 7 * Octave;
  const int step = (degree - 1) % 7;
  if (step < 0 || step % 2 != 0) throw std::runtime_error("not a chord tone: " + std::to_string(degree));
  return step == 0 ? root : root + chord.Intervals[step / 2 - 1];
}

/// All of a chord within one octave, so that successive chords move by small steps.
std::vector<int> Voicing(const Chord& chord, int lowest) {
  std::vector pitches{FirstPitchFrom(lowest, chord.Root)};
  for (const int interval : chord.Intervals) {
    // An interval of an octave would fold back onto the root and double it.
    if (interval != Octave) pitches.push_back(FirstPitchFrom(lowest, chord.Root + interval));
  }
  return pitches;
}

std::vector<int> PitchesOf(std::string_view step, const Chord* chord, int lowest) {
  if (step == "x" || step == "o") return {static_cast<int>(MiddleC)};
  if (step == "*" || std::isdigit(static_cast<unsigned char>(step.front()))) {
    if (!chord) throw std::runtime_error("chord tones need a section");
    if (step == "*") return Voicing(*chord, lowest);
    return {ChordTone(*chord, static_cast<int>(RecipeLine::Number(step)), lowest)};
  }
  std::vector<int> pitches;
  for (const auto name : std::views::split(step, '+')) pitches.push_back(ParsePitch({name.begin(), name.end()}));
  return pitches;
}

/// Drops the bar lines, checking that each stands where a bar ends.
std::vector<std::string_view> WithoutBarLines(const Pattern& pattern) {
  std::vector<std::string_view> steps;
  for (const std::string& step : pattern.Steps) {
    // Counted from the pattern's first step, without its Offset. The remainder is taken to the
    // nearest bar, so a sum just short of a bar line passes too.
    const double beats = static_cast<double>(steps.size()) * pattern.StepLength;
    if (step != "|") {
      steps.push_back(step);
    } else if (std::abs(std::remainder(beats, BeatsPerBar)) > Tolerance) {
      throw std::runtime_error("a bar line stands at beat " + std::to_string(beats));
    }
  }
  if (steps.empty() || pattern.StepLength <= 0) throw std::runtime_error("an empty pattern");
  return steps;
}

void AddWithEchoes(std::vector<Note>& notes, Note note, double echoSeconds) {
  notes.push_back(note);
  if (echoSeconds <= 0) return;
  // Start and Gain build up from one echo to the next: the gains are 0.3 and 0.09 of the note's
  // own.
  for (const float side : {-0.6f, 0.6f}) {
    note.Start += echoSeconds;
    note.Gain *= 0.3f;
    note.Pan = side;
    notes.push_back(note);
  }
}

}  // namespace

int ParsePitch(std::string_view name) {
  const int pitchClass = TakePitchClass(name);
  return pitchClass + (static_cast<int>(RecipeLine::Number(name)) + 1) * Octave;
}

// Root is initialised first and takes its letters off `name`, so the body sees only the quality:
// "Am7" leaves "m7".
Chord::Chord(std::string_view name) : Root(TakePitchClass(name)) {
  using Quality = std::pair<std::string_view, std::array<int, 3>>;
  static constexpr Quality qualities[] = {{"", {4, 7, 12}},   {"m", {3, 7, 12}},    {"7", {4, 7, 10}},
                                          {"m7", {3, 7, 10}}, {"maj7", {4, 7, 11}}, {"sus", {5, 7, 12}}};
  const auto quality = std::ranges::find(qualities, name, &Quality::first);
  if (quality == std::end(qualities)) throw std::runtime_error("unknown kind of chord: " + std::string(name));
  Intervals = quality->second;
}

std::vector<Note> Pattern::LayOn(const Passage& passage) const {
  const std::vector<std::string_view> steps = WithoutBarLines(*this);
  const bool repeats = !passage.Chords.empty();
  // With 8 beats, an Offset of 1 and steps of 0.5 there are 14 steps; a step that would overrun
  // the end is dropped. The maximum keeps an Offset beyond the end from wrapping round to a huge
  // count.
  const size_t count =
      repeats ? static_cast<size_t>(std::max(0.0, (passage.Beats() - Offset) / StepLength + Tolerance)) : steps.size();

  std::vector<Note> notes;
  float gain = Prototype.Gain;
  for (size_t index = 0; index < count; ++index) {
    const std::string_view step = steps[index % steps.size()];
    if (step == "." || step == "-") continue;
    // Holds are followed across the repeat, so a pattern that begins with "-" prolongs the last
    // note of its previous turn. A held note keeps the chord it began on.
    size_t held = 1;
    while (index + held < count && steps[(index + held) % steps.size()] == "-") ++held;

    const double beat = Offset + static_cast<double>(index) * StepLength;
    const Chord* chord = repeats ? &passage.Chords[static_cast<size_t>((beat + Tolerance) / BeatsPerBar)] : nullptr;
    Note note = Prototype;
    note.Start = passage.Start + beat * passage.SecondsPerBeat;
    // Only the last held step is shortened by Gate: three steps at 0.9 last 2.9 steps.
    note.Length = static_cast<float>((static_cast<double>(held) - 1 + Gate) * StepLength * passage.SecondsPerBeat);
    note.Gain = step == "o" ? gain * GhostNoteGain : gain;
    for (const int pitch : PitchesOf(step, chord, LowestPitch)) {
      note.Pitch = static_cast<float>(pitch) + Transpose;
      AddWithEchoes(notes, note, Echo * passage.SecondsPerBeat);
    }
    // Rests and holds have skipped this line, so only struck steps fade.
    gain *= Fade;
  }
  return notes;
}

}  // namespace Trovane
