#include "stage/audio/Performance.h"

namespace Trovane {

Performance::Performance(const SoundRecipe& recipe, Variation variation) : _recipe(recipe), _variation(variation) {
  if (recipe.Reverb > 0) _reverb.emplace(recipe.Reverb);
}

void Performance::Render(std::span<float> samples, std::span<const float> parameters) {
  const size_t blockSize = static_cast<size_t>(BlockFrames) * _recipe.Channels();
  for (; samples.size() >= blockSize; samples = samples.subspan(blockSize), _frames += BlockFrames) {
    StartDueNotes(parameters);
    StereoBlock mix;
    for (Voice& voice : _voices) voice.AddTo(mix);
    std::erase_if(_voices, [](const Voice& voice) { return voice.IsFinished(); });
    if (_reverb) _reverb->Apply(mix);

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

void Performance::StartDueNotes(std::span<const float> parameters) {
  const std::vector<Note>& notes = _recipe.Notes;
  while (_nextNote < notes.size() && _roundStart + notes[_nextNote].Start <= Seconds()) {
    Start(notes[_nextNote], parameters);
    if (++_nextNote == notes.size() && _recipe.IsLoop) {
      _nextNote = 0;
      _roundStart += _recipe.Length;
    }
  }
}

void Performance::Start(Note note, std::span<const float> parameters) {
  if (note.Presence) note.Gain *= (*note.Presence)(parameters);
  if (note.Gain <= 0) return;
  note.Pitch += _variation.Transpose;
  for (const Oscillator& oscillator : *note.Sound) {
    _variation.Seed = _variation.Seed * 2891336453u + 12345u;
    _voices.emplace_back(oscillator, note, _variation.Seed);
  }
}

}  // namespace Trovane
