/*
 * Renders the recipes of the sound bank to samples and measures them, so that a faulty sound is
 * found without listening. RecipeOf finds the recipe of a sound, Render plays it into a buffer,
 * and Between and LoudestMoment pick the stretch to measure. Levels are in decibels, while peaks
 * are plain sample values.
 */
#include <array>
#include <cmath>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "screens/common/SoundPaths.h"
#include "stage/audio/Performance.h"
#include "support/SoundMeasures.h"
#include "support/TestAssets.h"

namespace Trovane {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

class SoundBankTest : public testing::Test {
 protected:
  const SoundRecipe& RecipeOf(SoundName sound) const { return *Bank.Events.at(std::string(SoundPath(sound))); }

  /// The left side, for a stereo recipe.
  std::vector<float> Render(const SoundRecipe& recipe, double seconds, float intensity = 0.5f) const {
    // The defaults fill all parameters first, so only the intensity differs from what the bank
    // sets.
    std::vector<float> parameters = Bank.DefaultParameters();
    parameters[*Bank.FindParameter("Intensity")] = intensity;
    // The count is rounded down to whole blocks after adding 2, so more than one block follows the
    // requested time. The silence check at the end of a sound depends on that tail.
    std::vector<float> samples(static_cast<size_t>(seconds / BlockSeconds + 2) * BlockFrames * recipe.Channels());
    Performance(recipe).Render(samples, parameters);
    return recipe.IsStereo ? Side(samples, 0) : samples;
  }

  // The result is a view into the samples, so their buffer has to outlive it, and the range has to
  // lie within it.
  static std::span<const float> Between(std::span<const float> samples, double from, double to) {
    return samples.subspan(static_cast<size_t>(from * SampleRate), static_cast<size_t>((to - from) * SampleRate));
  }

  // Slides a window of a fifth of a second over the sound in quarter steps and keeps the highest
  // level. The copy is lengthened by one window of silence, so that a sound shorter than the
  // window is measured too.
  static float LoudestMoment(std::vector<float> samples) {
    constexpr size_t moment = SampleRate / 5;
    samples.resize(samples.size() + moment);
    float loudest = -200;
    for (size_t start = 0; start + moment < samples.size(); start += moment / 4) {
      loudest = std::max(loudest, Level(std::span(samples).subspan(start, moment)));
    }
    return loudest;
  }

  const SoundBank Bank = SoundBank::Load(TestAssets() / "audio");
};

TEST_F(SoundBankTest, EverySoundRendersAudiblyWithoutClippingAndEndsInSilence) {
  // The first member of SoundName has no event, hence the 1 taken off here and skipped in the
  // loop.
  EXPECT_EQ(Bank.Events.size(), MemberCount<SoundName> - 1);
  std::set<const SoundRecipe*> heard;
  for (const SoundName sound : Members<SoundName>().subspan(1)) {
    SCOPED_TRACE(NameOf(sound));
    ASSERT_TRUE(Bank.Events.contains(SoundPath(sound))) << SoundPath(sound);
    const SoundRecipe& recipe = RecipeOf(sound);
    EXPECT_EQ(recipe.IsLoop, NameOf(sound).starts_with("M_") || NameOf(sound).ends_with("Loop") ||
                                 sound == SoundName::D_SolarVisualizerHum);
    // Several sounds can share one recipe; it is rendered and measured only the first time.
    if (!heard.insert(&recipe).second) continue;

    const std::vector<float> samples = Render(recipe, recipe.IsLoop ? 4 : recipe.Length);
    EXPECT_LT(Peak(samples), 0.9f);
    EXPECT_THAT(LoudestMoment(samples), AllOf(Gt(recipe.IsLoop ? -40 : -31), Lt(-11)));
    if (!recipe.IsLoop) EXPECT_LT(Peak(std::span(samples).last(BlockFrames)), 0.002f);
  }
}

TEST_F(SoundBankTest, TheThemesAreLongEvenAndLoopWithoutAClick) {
  // The menus are visited for a minute or two; a run hears its theme for forty minutes.
  for (const auto [sound, shortest] : {std::pair{SoundName::M_DiceMenu, 120}, {SoundName::M_DiceTheme, 300}}) {
    SCOPED_TRACE(NameOf(sound));
    const SoundRecipe& theme = RecipeOf(sound);
    EXPECT_GT(theme.Length, shortest);
    // The extra second goes past the end of the theme, so the samples contain the seam where it
    // starts again.
    const std::vector<float> samples = Render(theme, theme.Length + 1);
    EXPECT_LT(Peak(samples), 0.7f);
    // Not flat: the breaths lie some 4 dB under the climaxes, and no section is lost or blares.
    for (const TimelineMarker& section : theme.Markers) {
      EXPECT_NEAR(Level(Between(samples, section.Start, section.Start + 16)), -22, 4.5f) << section.Name;
    }

    // The seam is a downbeat like the others: no sharper than the start of the second section, and no gap.
    const auto sharpness = [&](double time) { return Peak(Steps(Between(samples, time - 0.01, time + 0.01))); };
    // A click would show as a sudden jump within these 20 milliseconds. The start of the second
    // section gives the measure for an ordinary downbeat.
    EXPECT_LT(sharpness(theme.Length), 1.5f * sharpness(theme.Markers[1].Start));
    EXPECT_GT(Level(Between(samples, theme.Length - 0.05, theme.Length + 0.05)), -35);
  }
}

// So that any effect fits any bar of the music.
TEST_F(SoundBankTest, EveryNoteIsInCMajor) {
  // The index is the pitch modulo 12, counted from C: 60 gives 0 and is in key, 61 gives 1 and is
  // not. A pitch between two semitones fails as well, because it differs from its rounded value.
  constexpr std::array<bool, 12> inKey{true, false, true, false, true, true, false, true, false, true, false, true};
  for (const auto& [path, recipe] : Bank.Events) {
    for (const Note& note : recipe->Notes) {
      const int pitch = static_cast<int>(std::lround(note.Pitch));
      EXPECT_TRUE(note.Pitch == static_cast<float>(pitch) && inKey[static_cast<size_t>(pitch % 12)])
          << path << " has the pitch " << note.Pitch << " at " << note.Start << " s";
    }
  }
}

TEST_F(SoundBankTest, TheEncounterThemeThickensWithIntensity) {
  // Starts far below any audible level, so the first intensity passes; after that each one has to
  // beat the one before by more than half a decibel.
  float thinner = -200;
  for (const float intensity : {0.f, 0.5f, 0.75f, 1.f}) {
    const float treble = Level(Steps(Render(RecipeOf(SoundName::M_DiceTheme), 4, intensity)));
    EXPECT_GT(treble, thinner + 0.5f) << intensity;
    thinner = treble;
  }
}

}  // namespace
}  // namespace Trovane
