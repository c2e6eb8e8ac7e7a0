/*
 * Drives a progress record through victories, counters and unlock checks, and compares what it
 * stores with what it announces. The fixture gives each test a fresh record and a listener on
 * DataManager's achievement signal. A test sets fields directly, calls the record's methods, then
 * looks at the fields and at the reported names in their order.
 */
#include <gmock/gmock.h>

#include "rules/core/DataManager.h"
#include "rules/core/LoggerDataSO.h"

namespace Trovane {
namespace {

using enum AchievementName;
using testing::ElementsAre;
using testing::IsEmpty;

// Listening comes after Reported, so the vector exists before the callback can be connected and
// outlives the connection when the fixture is destroyed.
struct LoggerDataSOTest : testing::Test {
  void WinChallenge(ChallengeName challenge) {
    Progress.SetVictory(CommanderName::Kraken, DifficultyName::Challenge, challenge);
  }

  LoggerDataSO Progress;
  std::vector<AchievementName> Reported;
  Connection Listening =
      DataManager::AchievementEarned().Connect([this](AchievementName earned) { Reported.push_back(earned); });
};

TEST_F(LoggerDataSOTest, FillingBlanksKeepsWhatIsThere) {
  Progress.CommanderPilotsDefeated[CommanderName::Kraken] = 7;
  // None is no achievement: filling the blanks drops it and leaves WinDaily.
  Progress.AchievementsEarned = {None, WinDaily};
  Progress.FillInBlanks();
  EXPECT_EQ(Progress.CommanderPilotsDefeated.at(CommanderName::Kraken), 7);
  // The call to at() throws for a missing key, so this also proves that an entry of 0 was added,
  // even for the None commander.
  EXPECT_EQ(Progress.CommanderXBestStreak.at(CommanderName::None), 0);
  EXPECT_EQ(Progress.CommanderPilotMaxDifficultyVictory.size(), MemberCount<DifficultyName>);
  EXPECT_THAT(Progress.AchievementsEarned, ElementsAre(WinDaily));
}

TEST_F(LoggerDataSOTest, CompletionStarsMarkWhatWonOnlyWithTheSandboxOptionOn) {
  Progress.VictoryArtifacts = {ArtifactName::MoonBeam};
  Progress.VictoryUnits = {EntityName::Migo};
  EXPECT_FALSE(Progress.HasCompletionStar(ArtifactName::MoonBeam) || Progress.HasCompletionStar(EntityName::Migo));
  Progress.ShowCompletionStars = true;
  EXPECT_TRUE(Progress.HasCompletionStar(ArtifactName::MoonBeam) && Progress.HasCompletionStar(EntityName::Migo));
  // Income was not won with, so the option alone gives it no star.
  EXPECT_FALSE(Progress.HasCompletionStar(ArtifactName::Income));
}

TEST_F(LoggerDataSOTest, ARepeatedVictoryIsListedAndReportedOnce) {
  for (int i = 0; i < 2; ++i)
    Progress.SetVictory(CommanderName::Hive, DifficultyName::Chapter6, ChallengeName::Gauntlet);
  EXPECT_THAT(Reported, ElementsAre(WinChapter6));
  EXPECT_THAT(Progress.VictoryCommanders, ElementsAre(CommanderName::Hive));
  EXPECT_THAT(Progress.CommanderPilotMaxDifficultyVictory[DifficultyName::Chapter6], ElementsAre(CommanderName::Hive));
  // The streak counts both victories, while the lists and the report keep one entry each.
  EXPECT_EQ(Progress.WinStreak, 2);
  EXPECT_EQ(Progress.CurrentMaxUnlockedDifficulty, 2);
  // Gauntlet is passed along, but the difficulty is Chapter6 and not Challenge, so it counts for
  // no challenge streak or completion.
  EXPECT_EQ(Progress.GauntletCurrentStreak, 0);
  EXPECT_THAT(Progress.CompletedChallenges, IsEmpty());
}

TEST_F(LoggerDataSOTest, EachChallengeEarnsTheAchievementOfItsName) {
  for (const ChallengeName challenge : Members<ChallengeName>()) {
    Reported.clear();
    WinChallenge(challenge);
    // The expected name is built from the challenge, as Cataclysm gives WinCataclysm. Where no
    // achievement has that name, nothing may be reported, yet the challenge still counts as
    // completed.
    const auto expected = ParseEnum<AchievementName>(fmt::format("Win{}", challenge));
    EXPECT_EQ(Reported, expected ? std::vector{*expected} : std::vector<AchievementName>{}) << NameOf(challenge);
    EXPECT_TRUE(Progress.CompletedChallenges.contains(challenge));
  }
}

TEST_F(LoggerDataSOTest, ABestStreakOnlyRises) {
  Progress.GauntletBestStreak = 5;
  for (int i = 0; i < 2; ++i) WinChallenge(ChallengeName::Gauntlet);
  // Two wins make a current streak of 2, below the best of 5. Five more make it 7, which becomes
  // the new best.
  EXPECT_EQ(Progress.GauntletBestStreak, 5);
  for (int i = 0; i < 5; ++i) WinChallenge(ChallengeName::Gauntlet);
  EXPECT_EQ(Progress.GauntletBestStreak, 7);

  for (const auto challenge : {ChallengeName::ChapterX, ChallengeName::ChapterX, ChallengeName::UltimateEnding}) {
    WinChallenge(challenge);
  }
  EXPECT_EQ(Progress.CommanderXBestStreak[CommanderName::Kraken], 2);
  EXPECT_EQ(Progress.CommanderUltimateBestStreak[CommanderName::Kraken], 1);
}

TEST_F(LoggerDataSOTest, CommandersUnlockAtTheirThresholds) {
  // With a difficulty of 5 unlocked the commanders are visible, so the counters below alone decide
  // what is reported.
  Progress.CurrentMaxUnlockedDifficulty = 5;
  Progress.CursedCount = 13;
  Progress.UnitsSacrificed = 8;
  Progress.SpawnedEntities = {EntityName::Hivemind, EntityName::Astromancer, EntityName::Ghost, EntityName::Oculus};
  Progress.CompletedChallenges = {ChallengeName::None, ChallengeName::Daily, ChallengeName::BlackCat};
  Progress.VictoryCommanders = {CommanderName::Mothership, CommanderName::Megablob, CommanderName::Hive,
                                CommanderName::Nessie, CommanderName::Eclipse};
  Progress.AddCursedCount();
  Progress.AddSacrificeCount();
  EXPECT_THAT(Reported, IsEmpty());

  Progress.AddCursedCount();
  Progress.AddSacrificeCount();
  Progress.AddSpawnedEntity(EntityName::Guardian);
  // This win brings the completed challenges from three to four and the victorious commanders from
  // five to six. The unlocks are reported before the achievement of the win itself.
  WinChallenge(ChallengeName::Cataclysm);
  EXPECT_THAT(Reported, ElementsAre(HemophageUnlocked, NessieUnlocked, GrandmasterUnlocked, OverseerUnlocked,
                                    PhantomUnlocked, WinCataclysm));
}

TEST_F(LoggerDataSOTest, AHiddenCommanderUnlocksOnlyOnceItIsVisible) {
  Progress.CursedCount = 100;
  Progress.CurrentMaxUnlockedDifficulty = 2;
  Progress.CheckCommanderUnlocks();
  EXPECT_THAT(Reported, IsEmpty());
  // The count of 100 was passed over while the commander was hidden, but it is not lost: the next
  // check after the difficulty rises to 3 reports it.
  Progress.CurrentMaxUnlockedDifficulty = 3;
  Progress.CheckCommanderUnlocks();
  EXPECT_THAT(Reported, ElementsAre(HemophageUnlocked));
}

}  // namespace
}  // namespace Trovane
