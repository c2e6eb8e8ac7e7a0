#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "stage/audio/Equaliser.h"
#include "stage/audio/Recipe.h"
#include "stage/audio/Reverb.h"
#include "stage/audio/Voice.h"

namespace Trovane {

/// What makes one play of a recipe differ from the next.
struct Variation {
  float Transpose = 0;
  std::uint32_t Seed = 1;
};

/// Synthesises one play of a recipe, a little at a time. Nothing is rendered ahead or kept, and a loop has no seam
/// because the last notes of each round simply ring on into the next. A loop plays its rounds in turn, each with its
/// own order of sections and its own notes, and begins its cycle again after the last.
class Performance {
 public:
  explicit Performance(const SoundRecipe& recipe, Variation variation = {});

  bool IsFinished() const { return !_recipe.IsLoop && Seconds() >= _recipe.Length; }

  /// Fills `samples` with the recipe's channels, interleaved. The frames must be a multiple of BlockFrames.
  void Render(std::span<float> samples, std::span<const float> parameters);

 private:
  double Seconds() const { return static_cast<double>(_frames) / SampleRate; }
  void StartDueNotes(std::span<const float> parameters);
  void Start(Note note, std::span<const float> parameters);
  /// Adds the notes of the next round to those still due.
  void ScheduleRound();

  struct Due {
    double Time;
    const Note* Sound;
  };

  const SoundRecipe& _recipe;
  Variation _variation;
  std::optional<Reverb> _reverb;
  std::optional<Equaliser> _equaliser;
  std::vector<Voice> _voices;
  std::int64_t _frames = 0;
  /// In order of time, from _nextDue on.
  std::vector<Due> _due;
  std::size_t _nextDue = 0;
  std::int64_t _round = 0;
  double _nextRoundStart = 0;
};

}  // namespace Trovane
