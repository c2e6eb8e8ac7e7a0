/*
 * Checks which pilots a run's difficulty and challenge bring, and which seed a new run gets. The
 * pilots are drawn from a fixed seed, so whole orders can be compared, while the seed test sets up
 * the global DataManager, RunChoice and shared generator and resets the DataManager at its end.
 */
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "rules/core/DataManager.h"
#include "rules/core/RunSetup.h"

namespace Trovane {
namespace {

using enum PilotName;

// The one flag sets both easing options together.
std::vector<PilotName> PilotsOf(DifficultyName difficulty, ChallengeName challenge, bool isEased) {
  Random random(42);
  return DrawPilotOrder({.Choice = {.CurrentDifficulty = difficulty, .CurrentChallenge = challenge},
                         .ReplaceTippy = isEased,
                         .RemoveHardPilots = isEased},
                        random);
}

TEST(RunSetupTest, TheRunChoiceDecidesThePilots) {
  using enum DifficultyName;
  // All rows share a seed, so they differ by the choice alone. UltimateEnding with easing has Garu
  // where Chapter6 without it has Tippy, and ChapterX gives the same four either way.
  const struct {
    DifficultyName Difficulty;
    ChallengeName Challenge;
    bool IsEased;
    std::vector<PilotName> Pilots;
  } cases[] = {
      {Chapter2, ChallengeName::ChapterX, true, {Shun, Hali, Kaia, Max}},
      {Chapter6, ChallengeName::None, false, {Bud, Tippy, RoboMin, Star}},
      {Challenge, ChallengeName::UltimateEnding, true, {Bud, Garu, RoboMin, Star}},
      {Challenge, ChallengeName::ChapterX, true, {Max, Iris, Noel, Star}},
      {Challenge, ChallengeName::ChapterX, false, {Max, Iris, Noel, Star}},
      {Chapter4, ChallengeName::None, true, {Kaia, Iris, Min, Zeke, Noel, Sura, Max, Hali, Roxy}},
      {Challenge, ChallengeName::Daily, false, {Iris, Hali, Max, Shun, Xenn, Zeke, Min, Roxy, Kaia, Garu, Noel, Sura}},
  };
  for (const auto& [difficulty, challenge, isEased, pilots] : cases) {
    EXPECT_EQ(PilotsOf(difficulty, challenge, isEased), pilots) << NameOf(difficulty) << " " << NameOf(challenge);
  }
}

TEST(RunSetupTest, OnlyTheTutorialAndTheDailyHaveAFixedSeed) {
  using namespace std::chrono_literals;
  DataManager::Reset({.Today = [] { return 2024y / 3 / 17; }});
  SharedRandom() = Random(1);
  RunChoice::Current() = {.CurrentDifficulty = DifficultyName::Challenge, .CurrentChallenge = ChallengeName::Daily};
  // Until the tutorial is complete its seed of 42 wins, even though the daily challenge is chosen.
  EXPECT_EQ(DataManager::PrepareNewRun().Seed, 42);
  EXPECT_EQ(DataManager::LoggerDataSO().GetRunChoice(), RunChoice::Current());

  DataManager::LoggerDataSO().IsTutorialComplete = true;
  // The seed equals the day of the date set above.
  EXPECT_EQ(DataManager::PrepareNewRun().Seed, 17);
  // The challenge is still Daily, but it fixes the seed only under the Challenge difficulty, so
  // two preparations in a row differ.
  RunChoice::Current().CurrentDifficulty = DifficultyName::Chapter4;
  EXPECT_NE(DataManager::PrepareNewRun().Seed, DataManager::PrepareNewRun().Seed);
  DataManager::Reset();
}

}  // namespace
}  // namespace Trovane
