/*
 * Tests what a player's progress opens up: commanders, chapters, challenges and constellation
 * panels, together with the completion percentage, the daily modifiers and the rarity colours.
 * Most of the functions under test take no progress as an argument and read the global data
 * instead, so a test writes to the shared progress and then asks. The fixture resets that data on
 * both sides of each test.
 */
#include <algorithm>
#include <limits>

#include <gmock/gmock.h>

#include "rules/core/DataManager.h"
#include "rules/core/Random.h"
#include "rules/encounter/ContentGetter.h"

namespace Trovane::ContentGetter {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Progression : testing::Test {
  Progression() { DataManager::Reset(); }
  ~Progression() override { DataManager::Reset(); }

  static std::vector<int> OpenChallenges() {
    std::vector<int> open;
    // Looks one place beyond both ends, so an index without a challenge would show up in the list
    // if it counted as open.
    for (int index = -1; index <= ChallengeCount; ++index) {
      if (!IsChallengeLocked(index)) open.push_back(index);
    }
    return open;
  }

  // Bound before the constructor's body calls Reset, so it relies on Reset refilling the same
  // object instead of replacing it.
  LoggerDataSO& Progress = DataManager::LoggerDataSO();
};

TEST_F(Progression, CommandersAreSeenBeforeTheyCanBePicked) {
  EXPECT_TRUE(IsCommanderVisible(CommanderName::Kraken));
  EXPECT_FALSE(IsCommanderUnlocked(CommanderName::Kraken));
  // Being seen and being picked are separate steps: Kraken is visible from the start but still
  // locked, and Shambler is not even visible at this stage.
  Progress.CurrentMaxUnlockedDifficulty = 1;
  EXPECT_EQ(std::ranges::count_if(Members<CommanderName>(), IsCommanderUnlocked), 3);
  EXPECT_FALSE(IsCommanderVisible(CommanderName::Shambler));

  Progress.CurrentMaxUnlockedDifficulty = 2;
  EXPECT_TRUE(IsCommanderVisible(CommanderName::Shambler));
  for (const CommanderName commander : CommanderNames) {
    // The achievement is found by name, the commander's name followed by "Unlocked". Commanders
    // without one are skipped.
    const auto achievement = ParseEnum<AchievementName>(fmt::format("{}Unlocked", commander));
    if (!achievement) continue;
    // Checked just before the achievement is granted, so an achievement that also opened a later
    // commander would be caught.
    EXPECT_FALSE(IsCommanderUnlocked(commander)) << NameOf(commander);
    Progress.GetAchievement(*achievement);
    EXPECT_TRUE(IsCommanderUnlocked(commander)) << NameOf(commander);
  }

  // The assignment puts all other fields back to their defaults, so the results below come from
  // this switch alone.
  Progress = {.UnlockAllMode = true};
  EXPECT_EQ(std::ranges::count_if(Members<CommanderName>(), IsCommanderUnlocked), 11);
  EXPECT_TRUE(IsCommanderVisible(CommanderName::Nephele));
}

TEST_F(Progression, DefeatedPilotsRaiseACommandersLevel) {
  // Pairs around the steps show where a level begins: 11 pilots are still level 5, the twelfth
  // gives 6, and from 16 on the level stays at 7.
  for (const auto [pilots, level] : {std::pair{0, 1}, {1, 1}, {2, 2}, {11, 5}, {12, 6}, {16, 7}, {999, 7}}) {
    Progress.CommanderPilotsDefeated[CommanderName::Kraken] = pilots;
    EXPECT_EQ(GetCommanderLevel(CommanderName::Kraken), level) << pilots;
  }
  // A commander without an entry starts at level 1.
  EXPECT_EQ(GetCommanderLevel(CommanderName::Hive), 1);
  // Levels outside the table ask for the largest int, which is what keeps the level from climbing
  // past 7.
  for (const int level : {-1, 8}) EXPECT_EQ(GetPilotDefeatReqForLevel(level), std::numeric_limits<int>::max());
}

TEST_F(Progression, CompletionRunsFromNothingToAHundred) {
  EXPECT_EQ(GetCompletionPercent().Completion, 0);
  Progress.UnlockAllMode = true;
  // Unlocking everything fills the share of unlocks but does not count as having completed
  // anything.
  EXPECT_EQ(GetCompletionPercent().Completion, 0);
  EXPECT_EQ(GetCompletionPercent().Unlocks, 100);

  // A value of 7 means that the sixth chapter is beaten, whereas 6 means that it is open.
  Progress.CurrentMaxUnlockedDifficulty = 7;
  Progress.VictoryCommanders.assign(CommanderNames.begin(), CommanderNames.end());
  // The two calls to Members form one range, which works because both refer to the same storage.
  Progress.CompletedChallenges.insert(Members<ChallengeName>().begin(), Members<ChallengeName>().end());
  Progress.VictoryArtifacts.insert(Members<ArtifactName>().begin(), Members<ArtifactName>().end());
  Progress.VictoryUnits.insert(Members<EntityName>().begin(), Members<EntityName>().end());
  // Everything but the endless victory gives 99, so 100 is kept for a player who has really done
  // it all.
  EXPECT_EQ(GetCompletionPercent().Completion, 99);
  Progress.HasWonEndless = true;
  EXPECT_EQ(GetCompletionPercent().Completion, 100);
  Progress.CurrentMaxUnlockedDifficulty = 6;
  EXPECT_LT(GetCompletionPercent().Completion, 100) << "The sixth chapter is open but not beaten";
}

TEST_F(Progression, ChaptersOpenOneByOne) {
  EXPECT_TRUE(IsDifficultyUnlocked(DifficultyName::Tutorial));
  EXPECT_FALSE(IsDifficultyUnlocked(DifficultyName::Chapter1));
  EXPECT_EQ(GetMaxUnlockedDifficulty(), DifficultyName::Tutorial);

  Progress.CurrentMaxUnlockedDifficulty = 3;
  EXPECT_TRUE(IsDifficultyUnlocked(DifficultyName::Chapter3));
  EXPECT_FALSE(IsDifficultyUnlocked(DifficultyName::Chapter4));

  // Progress beyond the last chapter is held at the sixth, and an index past it stays locked no
  // matter how high the progress is.
  Progress.CurrentMaxUnlockedDifficulty = 9;
  EXPECT_EQ(GetMaxUnlockedDifficulty(), DifficultyName::Chapter6);
  EXPECT_FALSE(IsDifficultyUnlocked(7));
}

TEST_F(Progression, ChallengesOpenWithTheSixthChapterAndTheirPrerequisites) {
  Progress.CurrentMaxUnlockedDifficulty = 5;
  EXPECT_THAT(OpenChallenges(), IsEmpty());
  Progress.CurrentMaxUnlockedDifficulty = 6;
  EXPECT_THAT(OpenChallenges(), ElementsAre(0, 1));
  Progress.CompletedChallenges = {ChallengeName::WarpedOnly};
  EXPECT_THAT(OpenChallenges(), ElementsAre(0, 1, 2));
  // Inserted beside the first win: WarpedOnly opened place 2, and Autoroller opens 3 and 4.
  Progress.CompletedChallenges.insert(ChallengeName::Autoroller);
  EXPECT_THAT(OpenChallenges(), ElementsAre(0, 1, 2, 3, 4));

  Progress = {.UnlockAllMode = true};
  EXPECT_EQ(std::ssize(OpenChallenges()), ChallengeCount);
}

TEST_F(Progression, EveryChallengeHasAMenuPlaceAndTheModifierOfItsName) {
  // Leaves out None, the first member, which has no place in the menu and gives -1 below.
  for (const ChallengeName challenge : Members<ChallengeName>().subspan(1)) {
    EXPECT_EQ(GetChallengeFromIndex(GetIndexFromChallenge(challenge)), challenge);
    // The modifier's name must be the challenge's name followed by "Mod", so a new challenge needs
    // a modifier named that way.
    EXPECT_EQ(NameOf(GetModForChallenge(challenge)), fmt::format("{}Mod", challenge));
  }
  EXPECT_EQ(GetIndexFromChallenge(ChallengeName::None), -1);
  EXPECT_THAT(GetChallengeBaseRunMods(ChallengeName::None),
              ElementsAre(RunModName::ChallengeExtraMod, RunModName::None));
}

TEST_F(Progression, EachDayDrawsThreeDifferentModifiersWithOneBanAtMost) {
  // Bans are recognised by their name, so a new one has to begin with "Banned" to be counted here.
  const auto isBan = [](RunModName mod) { return NameOf(mod).starts_with("Banned"); };
  // The sums, 15 and 28, are the exact numbers of draws for one day. The loop below moves a second
  // generator that far and compares the two.
  for (const auto& [draw, drawCount] : {std::pair(&GetRandomDailyRunMods, 6 + 5 + 4),
                                        std::pair(&GetRandomDailyMultiverseRunMods, 10 + 6 + 5 + 3 + 4)}) {
    int daysWithABan = 0;
    for (int day = 1; day <= 31; ++day) {
      Random random(day);
      const std::vector<RunModName> mods = draw(random);
      // A set drops repeats, so a size of 3 means three different modifiers.
      EXPECT_EQ(std::set(mods.begin(), mods.end()).size(), 3U);
      EXPECT_LE(std::ranges::count_if(mods, isBan), 1);
      daysWithABan += std::ranges::any_of(mods, isBan);

      Random counted(day);
      for (int i = 0; i < drawCount; ++i) counted.Next();
      EXPECT_EQ(random, counted);
    }
    // Without this, the limit of one ban would also hold if no ban were ever drawn or the prefix
    // no longer matched.
    EXPECT_GT(daysWithABan, 0);
  }
}

TEST_F(Progression, ConstellationPanelsOpenWithWonChallenges) {
  Progress.CurrentMaxUnlockedDifficulty = 6;
  // Progress to the sixth chapter is not enough by itself; the tutorial must be complete as well.
  EXPECT_FALSE(IsConstellationsUnlocked());
  Progress.IsTutorialComplete = true;
  EXPECT_TRUE(IsConstellationsUnlocked());

  for (const ChallengeName challenge : Members<ChallengeName>()) {
    Progress.CompletedChallenges.insert(challenge);
    // None comes first with the value 0, so the enum value equals the number of real challenges
    // won so far. The set then holds one entry more, and None must not count as a win: the second
    // panel opens with the third win and the third with the sixth.
    const int won = static_cast<int>(challenge);
    EXPECT_FALSE(IsConstellationLocked(0));
    EXPECT_EQ(IsConstellationLocked(1), won < 3);
    EXPECT_EQ(IsConstellationLocked(2), won < 6);
  }
}

TEST(RarityColors, ComeFromHexadecimalCodes) {
  // Each pair of hexadecimal digits is divided by 255, so 1A gives 26 / 255, about 0.1. With six
  // digits the alpha is 1; an eighth digit completes an alpha of its own, as in the 80 below.
  EXPECT_THAT(GetRarityTextColor(Rarity::Uncommon), ElementsAre(0x1A / 255.0F, 0xCB / 255.0F, 0x68 / 255.0F, 1));
  EXPECT_EQ(GetRarityHex(Rarity::Power), "#E58D07");
  EXPECT_EQ(FromHex("1ACB6880")[3], 128 / 255.0F);
  // Too few digits, a leading hash and a letter outside the hexadecimal range are all refused. The
  // codes from GetRarityHex carry that hash, so they cannot be passed on as they are.
  for (const char* bad : {"1ACB6", "#1ACB68", "1ACB6G"}) EXPECT_THROW(FromHex(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace Trovane::ContentGetter
