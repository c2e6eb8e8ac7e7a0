#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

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
/// because its last notes simply ring on into its first.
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

  const SoundRecipe& _recipe;
  Variation _variation;
  std::optional<Reverb> _reverb;
  std::vector<Voice> _voices;
  std::int64_t _frames = 0;
  std::size_t _nextNote = 0;
  double _roundStart = 0;
};

}  // namespace Trovane
