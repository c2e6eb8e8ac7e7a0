/*
 * Checks the choice of a run: which chapters, challenges and commanders are open, how missions
 * unlock more, and when a start is allowed. The tests change two shared objects, the progress
 * record and the current choice, and read what the selection functions make of them. Open corrects
 * a remembered choice against the record, so tests of that behaviour fill in both first. Wins are
 * entered straight into the record, without playing a run.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "rules/core/DataManager.h"
#include "rules/core/RandomPicks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/runsetup/Missions.h"
#include "rules/runsetup/OverseerPartners.h"
#include "rules/runsetup/RunSelection.h"
#include "support/SampleRun.h"
#include "support/SavesFixture.h"

namespace Trovane {
namespace {

using namespace ContentGetter;
using namespace RunSelection;
using enum CommanderName;
using testing::ElementsAre;

class RunSelectionTest : public SavesFixture {
 protected:
  // Deriving the index from the challenge keeps the two arguments in agreement.
  static bool Choose(ChallengeName challenge) { return SetChallenge(challenge, GetIndexFromChallenge(challenge)); }

  // The win is entered under the difficulty and challenge currently chosen, so both have to be set
  // beforehand. Checking the start first makes sure that the test does not win with a commander
  // the player could not pick.
  void WinWith(CommanderName commander) {
    SetCommanderToIndex(IndexOf(commander));
    ASSERT_EQ(CheckStart(), StartVerdict::Allowed);
    Record.SetVictory(commander, Choice.CurrentDifficulty, Choice.CurrentChallenge);
  }

  LoggerDataSO& Record = DataManager::LoggerDataSO();
  RunChoice& Choice = RunChoice::Current();
};

TEST_F(RunSelectionTest, AClimbedRungAndItsCommandersOutliveAQuit) {
  Open();
  ASSERT_FALSE(IsCommanderUnlocked(Kraken));
  ASSERT_TRUE(Missions::Complete());
  // Acts as a restart, after which the new rung has to come from the saved progress.
  Boot();
  EXPECT_EQ(DataManager::LoggerDataSO().CurrentMaxUnlockedDifficulty, 1);
  EXPECT_TRUE(IsCommanderUnlocked(Kraken));
  EXPECT_EQ(Missions::Current().What, Mission::Kind::Chapter);
}

TEST_F(RunSelectionTest, EveryChapterAndChallengeOpensByItsRule) {
  Open();
  EXPECT_EQ(CheckStart(), StartVerdict::Locked);
  EXPECT_EQ(Missions::Current().Reward, DifficultyName::Chapter1);
  ASSERT_TRUE(Missions::Complete());

  for (int index = 0; index < 5; ++index) {
    EXPECT_EQ(Missions::Current().Reward, GetDifficultyFromNumber(index + 2));
    // Before any win, the next chapter, a challenge and the mission itself all have to be refused.
    EXPECT_FALSE(SetDifficultyToIndex(index + 1) || Choose(ChallengeName::WarpedOnly) || Missions::Complete());
    ASSERT_TRUE(SetDifficultyToIndex(index));
    WinWith(Mothership);
    WinWith(Mothership);
    // One win is enough in the first chapter. From the second on, winning twice with the same
    // commander does not count as two, and the win with Kraken completes the mission.
    EXPECT_EQ(Missions::Current().IsMet, index == 0);
    WinWith(Kraken);
    ASSERT_TRUE(Missions::Complete());
  }
  ASSERT_TRUE(SetDifficultyToIndex(-1));
  WinWith(Megablob);
  EXPECT_EQ(Missions::Current().What, Mission::Kind::Finale);
  EXPECT_EQ(Missions::Current().Reward, DifficultyName::None);
  // Challenges stay closed until the finale has been won, the daily one included.
  EXPECT_FALSE(Missions::Complete() || Choose(ChallengeName::Lightspeed) || SetChallenge(ChallengeName::Daily, 0));

  for (int index = 0; index < ChallengeCount; ++index) {
    ASSERT_TRUE(Choose(GetChallengeFromIndex(index)));
    // The Gauntlet accepts only its own trio, so a commander from it is used for each challenge.
    WinWith(GauntletCommanders().front());
  }
  EXPECT_EQ(Missions::Current().What, Mission::Kind::EndOfContent);
  EXPECT_TRUE(Record.EndOfContentReached && Record.SeenChallenges);
}

TEST_F(RunSelectionTest, WhatIsLockedOfTheRememberedChoiceFallsBack) {
  Record.CurrentMaxUnlockedDifficulty = 3;
  Choice = {.CurrentCommander = Hive, .CurrentDifficulty = DifficultyName::Chapter5};
  Open();
  // With chapter 3 as the highest open, Hive is locked and falls back to the default commander,
  // while chapter 5 drops to 3. The comparison covers the whole choice, so no other field may
  // change either.
  EXPECT_EQ(Choice,
            (RunChoice{.CurrentDifficulty = DifficultyName::Chapter3, .CurrentChallenge = ChallengeName::None}));
  EXPECT_EQ(Record.CurrentDifficulty, DifficultyName::Chapter3);

  Choice = {.CurrentCommander = Kraken, .CurrentDifficulty = DifficultyName::Challenge};
  Open();
  // Kraken is open and stays; only the difficulty returns to its default, because challenges are
  // still locked.
  EXPECT_EQ(Choice, (RunChoice{.CurrentCommander = Kraken, .CurrentChallenge = ChallengeName::None}));
}

TEST_F(RunSelectionTest, OnlyAnAllowedStartDropsTheSavedRun) {
  Record.UnlockAllMode = true;
  // A saved run is stored first, so the test can tell which start removes it.
  DataManager::EncounterModels().Store(SavePoint::Continuous, SampleRun());
  Open();
  Choose(ChallengeName::Gauntlet);
  const auto trio = GauntletCommanders();
  EXPECT_EQ(std::set(trio.begin(), trio.end()).size(), 3U);

  // Index -1 stands for no commander, which is refused as locked. The next refusal has a different
  // cause: the commander is open but barred from this challenge.
  SetCommanderToIndex(-1);
  EXPECT_EQ(StartRun(), StartVerdict::Locked);
  SetCommanderToIndex(IndexOf(*std::ranges::find_if(CommanderNames, IsBarredFromGauntlet)));
  EXPECT_EQ(StartRun(), StartVerdict::NotInGauntlet);
  EXPECT_TRUE(DataManager::PlayerHasRunInProgress());
  SetCommanderToIndex(IndexOf(trio.back()));
  EXPECT_EQ(StartRun(), StartVerdict::Allowed);
  EXPECT_FALSE(DataManager::PlayerHasRunInProgress());

  // The trio depends on the streak, so one more win in a row brings different commanders.
  ++Record.GauntletCurrentStreak;
  EXPECT_NE(GauntletCommanders(), trio);
}

TEST_F(RunSelectionTest, TheOverseerStartsWithTheSecondAndFifthOfTheShuffledPool) {
  Record.UnlockAllMode = true;
  Record.CurrentSeed = 77;
  // A second generator with the same seed repeats the shuffle. The list below must keep this
  // order, because the same draws applied to another order give another result.
  Random random(77);
  const auto pool = Randomize(
      std::vector{Mothership, Megablob, Kraken, Shambler, Nessie, Grandmaster, Eclipse, Hive, Hemophage, Phantom},
      random);
  Open();
  // Positions 1 and 4 counted from zero are the second and fifth.
  EXPECT_EQ(Choice.OverseerCommander1, pool[1]);
  EXPECT_EQ(Choice.OverseerCommander2, pool[4]);

  OverseerPartners::Draw().Choose(pool[2]);
  // The second choice changes nothing: the first partner stays pool[2], and the other is still the
  // fifth of the shuffled pool.
  OverseerPartners::Draw().Choose(pool[6]);
  SetCommanderToIndex(IndexOf(Overseer));
  EXPECT_EQ(Choice.OverseerCommander1, pool[2]);
  EXPECT_EQ(Choice.OverseerCommander2, pool[4]);
}

TEST_F(RunSelectionTest, ASmallPoolStillGivesTheOverseerTwoDifferentPartners) {
  Record.CurrentMaxUnlockedDifficulty = 4;
  Open();
  for (const auto unlock :
       {AchievementName::OverseerUnlocked, AchievementName::HiveUnlocked, AchievementName::NessieUnlocked}) {
    // The unlocks add up from one round to the next, so the pool starts small and can only grow.
    Record.AchievementsEarned.insert(unlock);
    SetCommanderToIndex(IndexOf(Overseer));
    EXPECT_NE(Choice.OverseerCommander1, Choice.OverseerCommander2);
    EXPECT_TRUE(IsCommanderUnlocked(Choice.OverseerCommander1) && IsCommanderUnlocked(Choice.OverseerCommander2));
    EXPECT_EQ(CheckStart(), StartVerdict::Allowed);
  }
  Choice.OverseerCommander2 = None;
  EXPECT_EQ(CheckStart(), StartVerdict::LacksPartners);
}

TEST_F(RunSelectionTest, AChallengeListsTheChaptersModifiersAndTheDays) {
  using enum RunModName;
  Record.UnlockAllMode = true;
  Choose(ChallengeName::BlackCat);
  // The first four come from the chapters, the last from the challenge itself.
  EXPECT_THAT(ListedRunMods(), ElementsAre(LockedSlots, CursedShop, ShuffledAndStrongerPilots, Scarcity, BlackCatMod));
  EXPECT_TRUE(DailyRunMods().empty());

  Choose(ChallengeName::Daily);
  // The day of the month is the seed, so the same day gives the same modifiers.
  Random today(DataManager::DayOfMonth());
  EXPECT_EQ(DailyRunMods(), GetRandomDailyRunMods(today));
  EXPECT_EQ(ListedRunMods().size(), 8U);

  using namespace std::chrono_literals;
  // The argument is the time since midnight, and the answer drops the seconds. One second after
  // midnight 23:59:59 remain, shown as 23:59; with 30 seconds left it is already 0. Exactly at
  // midnight it is 0, not 24 hours.
  EXPECT_EQ(TimeUntilNewDailies(0s).to_duration(), 0min);
  EXPECT_EQ(TimeUntilNewDailies(1s).to_duration(), 23h + 59min);
  EXPECT_EQ(TimeUntilNewDailies(24h - 30s).to_duration(), 0min);
}

TEST_F(RunSelectionTest, TheDieOnlyEverPicksAnotherUnlockedCommander) {
  Open();
  EXPECT_FALSE(IsRandomCommanderOffered());
  // With no other commander open, there is no index to give.
  EXPECT_EQ(PickRandomCommander(), std::nullopt);
  ASSERT_TRUE(Missions::Complete());
  EXPECT_TRUE(IsRandomCommanderOffered());

  std::set<CommanderName> picked;
  for (int press = 0; press < 40; ++press) {
    const auto index = PickRandomCommander();
    ASSERT_TRUE(index.has_value());
    const CommanderName commander = CommanderNames.at(static_cast<std::size_t>(*index));
    EXPECT_NE(commander, Choice.CurrentCommander);
    EXPECT_TRUE(IsCommanderVisible(commander) && IsCommanderUnlocked(commander)) << NameOf(commander);
    picked.insert(commander);
    // Each pick becomes the current commander, so the next press has to avoid it. Over 40 presses
    // all three open commanders must turn up.
    SetCommanderToIndex(*index);
  }
  EXPECT_THAT(picked, ElementsAre(Mothership, Megablob, Kraken));
}

TEST_F(RunSelectionTest, BadgesForNewCommandersAndChallengesGoOnceSeen) {
  EXPECT_TRUE(IsCommanderNew(Kraken));
  // The mark is kept for each commander separately, so Megablob still counts as new.
  MarkSeen(Kraken);
  EXPECT_FALSE(IsCommanderNew(Kraken));
  EXPECT_TRUE(IsCommanderNew(Megablob));

  EXPECT_FALSE(AreChallengesNew());
  Record.UnlockAllMode = true;
  EXPECT_TRUE(AreChallengesNew());
  // Choosing any one challenge clears the badge for all of them.
  ASSERT_TRUE(Choose(ChallengeName::BlackCat));
  EXPECT_FALSE(AreChallengesNew());
}

TEST_F(RunSelectionTest, OnlyAnEarnedArtifactCanBeClaimed) {
  using enum UniqueSlot::Status;
  // Seven defeated pilots earn the first three slots. Claiming index 1 works, while claiming index
  // 3 is ignored and its slot stays locked.
  Record.CommanderPilotsDefeated[Kraken] = 7;
  Claim(UniqueSlots(Kraken)[1]);
  Claim(UniqueSlots(Kraken)[3]);
  std::vector<UniqueSlot::Status> states;
  for (const UniqueSlot& slot : UniqueSlots(Kraken)) states.push_back(slot.State);
  EXPECT_THAT(states, ElementsAre(Claimable, Claimed, Claimable, Locked, Locked, Locked));
  EXPECT_THAT(Record.UnlockedArtifacts, ElementsAre(ArtifactName::BoneEater));
}

TEST(TrophyTest, FollowsTheBestStreakAndRevealsOnlyTheNext) {
  using enum Trophy;
  // Trophies begin at streaks of 1, 4, 7 and 10. The pairs 3 and 4, 6 and 7, and 9 and 10 test
  // both sides of a step, and -1 counts like 0.
  const std::pair<int, Trophy> cases[] = {{-1, None},  {0, None}, {1, Bronze}, {3, Bronze},    {4, Silver},
                                          {6, Silver}, {7, Gold}, {9, Gold},   {10, Platinum}, {99, Platinum}};
  for (const auto& [streak, trophy] : cases) EXPECT_EQ(Missions::TrophyFor(streak), trophy) << streak;
  // A streak of 3 holds Bronze, so Silver is next and is revealed, while Gold lies two steps away.
  EXPECT_TRUE(Missions::IsInReach(Silver, 3));
  EXPECT_FALSE(Missions::IsInReach(Gold, 3));
}

}  // namespace
}  // namespace Trovane
