/*
 * Turns a run's act and round into a tribute number, then checks the score that tribute demands.
 * An untouched EncounterModel gives the plain ladder of targets; later runs add a commander, a
 * difficulty, modifiers or a gauntlet streak. The first three travel inside the model, while the
 * streak is global state in DataManager, so it is set before each lookup and reset at the end.
 */
#include <gtest/gtest.h>

#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"
#include "rules/encounter/TributeTargets.h"

namespace Trovane {
namespace {

using enum RunModName;

TEST(TributeTargets, TributesAreNumberedThroughTheActs) {
  EncounterModel run;
  // An act holds three rounds, so the number is (act - 1) * 3 + round: act 2, round 3 gives 3 + 3
  // = 6.
  for (const auto [act, round, tribute] : {std::array{1, 1, 1}, {2, 3, 6}, {4, 3, 12}}) {
    run.SetValue(EncounterValue::ActNumber, act);
    run.SetValue(EncounterValue::RoundNumber, round);
    EXPECT_EQ(GetCurrentTribute(run), tribute);
  }
}

TEST(TributeTargets, ThePlainLadderEndsInInfinity) {
  const EncounterModel run;
  int tribute = 0;
  for (const double target : {100.0, 500.0, 2500.0, 6000.0, 14e3,   86e3,   21e4,   5e5,    3e6,    7.2e6,
                              1.7e7, 1e8,   3.7e8,  1.3e9,  1.2e10, 6.9e11, 1.6e14, 3.7e17, 3.6e29, 2.4e49}) {
    ++tribute;
    EXPECT_EQ(GetTributeRequirement(run, tribute), target) << tribute;
  }
  EXPECT_EQ(GetTributeRequirement(run, 23), BigValue(1.9, 174));
  // Tribute 23 still has a finite target. From 24 on the answer is infinity, even for a number far
  // beyond the ladder.
  EXPECT_EQ(GetTributeRequirement(run, 24), BigValue::Infinity());
  EXPECT_EQ(GetTributeRequirement(run, 1'000'000), BigValue::Infinity());
}

TEST(TributeTargets, TheCommanderTheModifiersAndTheStreakRaiseTheTarget) {
  struct Case {
    int Tribute;
    BigValue Target;
    std::vector<RunModName> Mods{};
    RunChoice Choice{};
    int Streak = 0;
  };
  const RunChoice overseer{.CurrentCommander = CommanderName::Overseer};
  const RunChoice chapter6{.CurrentDifficulty = DifficultyName::Chapter6};
  // Effects combine: tribute 12 asks for 100 million plain, 150 million with
  // ShuffledAndStrongerPilots, 900 million with UltimateEndingMod as well, and 6 billion once the
  // Overseer joins. The Chapter6 rows lie below the ladder, such as 65,000 against 86,000 at
  // tribute 6.
  const Case cases[] = {
      {1, 200, {}, overseer},
      {1, 210, {ChapterXMod}, overseer},
      {4, 14'000, {}, overseer},
      {4, 25'000, {ChapterXMod}, overseer},
      {1, 110, {GauntletMod}},
      {3, 3'300, {GauntletMod}, {}, 3},
      {4, 9'600, {GauntletMod}, {}, 2},
      {4, 11'000, {UltimateEndingMod}},
      {4, 11'000, {ChapterXMod}},
      {6, 120'000, {ShuffledAndStrongerPilots}},
      {9, 4'200'000, {ShuffledAndStrongerPilots}},
      {12, 150'000'000, {ShuffledAndStrongerPilots}},
      {12, 160'000'000, {ChallengeExtraMod}},
      {12, 2'200'000'000, {ShuffledAndStrongerPilots}, overseer},
      {12, 900'000'000, {ShuffledAndStrongerPilots, UltimateEndingMod}},
      {12, 6'000'000'000, {ShuffledAndStrongerPilots, UltimateEndingMod}, overseer},
      {6, 65'000, {}, chapter6},
      {12, 77'000'000, {}, chapter6},
  };
  for (const Case& test : cases) {
    DataManager::LoggerDataSO().GauntletCurrentStreak = test.Streak;
    EncounterModel run({.Choice = test.Choice});
    run.CurrentRunMods = test.Mods;
    EXPECT_EQ(GetTributeRequirement(run, test.Tribute), test.Target) << "case " << &test - cases;
  }
  DataManager::Reset();
}

}  // namespace
}  // namespace Trovane
