/*
 * Exercises the process-wide data that the rest of the game reads: settings, log, options, the run
 * choice and the stored encounters. One Reset call puts all of these back and may install hooks
 * for today's date and the chosen locale. The tests change this shared state directly and then
 * read what the helper functions make of it.
 */
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"

namespace Trovane::DataManager {
namespace {

using namespace std::chrono_literals;

// The state outlives a test, so it is cleared before each one and again afterwards for whatever
// suite runs next.
struct DataHub : testing::Test {
  DataHub() { Reset(); }
  ~DataHub() override { Reset(); }
};

TEST_F(DataHub, OneCallResetsEverything) {
  SettingsData().VSYNC = false;
  LoggerDataSO().RunsPlayed = 3;
  Options().InfiniteMoney = true;
  RunChoice::Current().CurrentCommander = CommanderName::Grandmaster;
  EncounterModels().Store(SavePoint::Continuous, {});
  ASSERT_TRUE(PlayerHasRunInProgress());

  Reset();
  EXPECT_EQ(SettingsData(), SettingsDataSO{});
  // Inside this namespace the bare name is the accessor function, so the type needs its qualifier.
  EXPECT_EQ(LoggerDataSO(), Trovane::LoggerDataSO{});
  EXPECT_FALSE(Options().InfiniteMoney);
  EXPECT_EQ(RunChoice::Current(), RunChoice{});
  EXPECT_FALSE(PlayerHasRunInProgress());
}

// The sources are tried in order: an unfinished tutorial gives 42 even for a daily challenge, then
// the daily challenge gives 17 for the 17th, and otherwise the shared generator is drawn from.
TEST_F(DataHub, ANewRunIsSeededByTheTutorialTheDayOrChance) {
  Reset({.Today = [] { return 2025y / 3 / 17; }});
  RunChoice::Current() = {.CurrentDifficulty = DifficultyName::Challenge, .CurrentChallenge = ChallengeName::Daily};
  EXPECT_EQ(PrepareNewRun().Seed, 42);
  EXPECT_EQ(LoggerDataSO().GetRunChoice(), RunChoice::Current());

  LoggerDataSO().IsTutorialComplete = true;
  EXPECT_EQ(PrepareNewRun().Seed, 17);

  RunChoice::Current().CurrentDifficulty = DifficultyName::Chapter2;
  SharedRandom() = Random(5);
  EXPECT_EQ(PrepareNewRun().Seed, Random(5).Next());
}

TEST_F(DataHub, TheLanguageIsTheLocalesElseTheSettings) {
  SettingsData().Language = "Simplified Chinese (zh)";
  EXPECT_TRUE(IsChineseLanguageSelected() && IsAlternateLanguageSelected());
  // This also puts the settings back to their defaults, so Korean comes from the hook.
  Reset({.SelectedLocaleName = [] { return "Korean (ko)"; }});
  EXPECT_FALSE(IsChineseLanguageSelected());
  EXPECT_TRUE(IsAlternateLanguageSelected());
}

// Japanese is spaced and emphasised as it is written; both Chinese and Korean get the pass over Latin runs.
TEST_F(DataHub, OnlyBothChineseAndKoreanAreLaidOutDifferently) {
  const std::tuple<std::string, bool, bool> cases[] = {
      {"English (en)", false, false},
      {"Japanese (ja)", false, false},
      {"Korean (ko)", false, true},
      {"Simplified Chinese (zh)", true, true},
      {"Chinese (Traditional) (zh-TW)", true, true},
      {"Russian (ru)", false, false},
  };
  // With no locale hook installed by the fixture, the language in the settings decides.
  for (const auto& [name, isChinese, isAlternate] : cases) {
    SettingsData().Language = name;
    EXPECT_EQ(IsChineseLanguageSelected(), isChinese) << name;
    EXPECT_EQ(IsAlternateLanguageSelected(), isAlternate) << name;
  }
}

}  // namespace
}  // namespace Trovane::DataManager
