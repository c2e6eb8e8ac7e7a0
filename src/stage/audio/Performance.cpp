/*
 * Plays a recipe by keeping a time-ordered list of due notes and turning each into voices when its
 * time comes. Render works in whole blocks: it starts what is due, sums the voices, then applies
 * reverb, equaliser and gain. A one-shot lists its notes at construction, a loop adds one round at
 * a time. The list points into the recipe, which must outlive the performance unchanged.
 */
#include "stage/audio/Performance.h"

#include <algorithm>

namespace Trovane {

Performance::Performance(const SoundRecipe& recipe, Variation variation) : _recipe(recipe), _variation(variation) {
  if (recipe.Reverb > 0) _reverb.emplace(recipe.Reverb);
  if (recipe.DipGain != 0 || recipe.ShelfGain != 0)
    _equaliser.emplace(recipe.DipFrequency, recipe.DipGain, recipe.ShelfFrequency, recipe.ShelfGain);
  if (recipe.IsLoop) return;
  _due.reserve(recipe.Notes.size());
  // The recipe's notes are already sorted by start, as _due requires.
  for (const Note& note : recipe.Notes) _due.push_back({note.Start, &note});
}

void Performance::Render(std::span<float> samples, std::span<const float> parameters) {
  const size_t blockSize = static_cast<size_t>(BlockFrames) * _recipe.Channels();
  for (; samples.size() >= blockSize; samples = samples.subspan(blockSize), _frames += BlockFrames) {
    StartDueNotes(parameters);
    StereoBlock mix;
    for (Voice& voice : _voices) voice.AddTo(mix);
    // Voices are removed only after they were mixed, so the last block of each is still heard.
    std::erase_if(_voices, [](const Voice& voice) { return voice.IsFinished(); });
    if (_reverb) _reverb->Apply(mix);
    if (_equaliser) _equaliser->Apply(mix);

    float* out = samples.data();
    for (int frame = 0; frame < BlockFrames; ++frame) {
      if (_recipe.IsStereo) {
        *out++ = mix.Left[frame] * _recipe.Gain;
        *out++ = mix.Right[frame] * _recipe.Gain;
      } else {
        *out++ = (mix.Left[frame] + mix.Right[frame]) / 2 * _recipe.Gain;
      }
    }
  }
}

// A loop's Length must be above zero, or the scheduling here would never catch up with the clock.
void Performance::StartDueNotes(std::span<const float> parameters) {
  while (_recipe.IsLoop && _nextRoundStart <= Seconds()) ScheduleRound();
  for (; _nextDue < _due.size() && _due[_nextDue].Time <= Seconds(); ++_nextDue)
    Start(*_due[_nextDue].Sound, parameters);
}

void Performance::ScheduleRound() {
  _due.erase(_due.begin(), _due.begin() + static_cast<std::ptrdiff_t>(_nextDue));
  _nextDue = 0;
  const size_t earlier = _due.size();

  // Bit 0 stands for the first round of the cycle; a note whose mask is zero plays in all of them.
  const std::uint32_t round = 1u << (_round % static_cast<std::int64_t>(_recipe.RoundsInCycle()));
  // A start of -1 marks a section that this round leaves out.
  std::vector<double> starts(_recipe.Markers.size(), -1);
  double start = _nextRoundStart;
  for (const size_t section : _recipe.OrderOfRound(_round)) {
    starts[section] = start;
    start += _recipe.SectionLength(section);
  }
  for (const Note& note : _recipe.Notes) {
    if ((note.Rounds != 0 && (note.Rounds & round) == 0) || note.Section < 0) continue;
    const auto section = static_cast<size_t>(note.Section);
    // Moves the note with its section: written at 9 s in a section from 8 s, it falls at 25 s if
    // the section now starts at 24 s.
    if (starts[section] >= 0) _due.push_back({starts[section] + note.Start - _recipe.Markers[section].Start, &note});
  }
  // The echoes of the round before are still due, and the new notes must fall in among them in order.
  std::stable_sort(_due.begin() + static_cast<std::ptrdiff_t>(earlier), _due.end(),
                   [](const Due& first, const Due& second) { return first.Time < second.Time; });
  std::inplace_merge(_due.begin(), _due.begin() + static_cast<std::ptrdiff_t>(earlier), _due.end(),
                     [](const Due& first, const Due& second) { return first.Time < second.Time; });
  ++_round;
  _nextRoundStart += _recipe.Length;
}

void Performance::Start(Note note, std::span<const float> parameters) {
  // Presence is read once, as the note starts; later parameter changes do not reach it.
  if (note.Presence) note.Gain *= (*note.Presence)(parameters);
  if (note.Gain <= 0) return;
  note.Pitch += _variation.Transpose;
  for (const Oscillator& oscillator : *note.Sound) {
    // Each oscillator gets its own seed, yet the same Variation and parameters repeat the same
    // sequence.
    _variation.Seed = _variation.Seed * 2891336453u + 12345u;
    _voices.emplace_back(oscillator, note, _variation.Seed);
  }
}

}  // namespace Trovane
