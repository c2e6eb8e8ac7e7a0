/*
 * Checks what the library screens show for a given state of the player's progress. A test writes
 * fields such as RunsPlayed or UnlockAllMode into the record held by DataManager, then asks
 * Compendium or StrategyGuide for the result. The answers follow the record at the time of the
 * call, so a test can change a field halfway and ask again.
 */
#include <array>
#include <limits>
#include <numeric>

#include <gmock/gmock.h>

#include "rules/core/ArtifactModel.h"
#include "rules/core/DataManager.h"
#include "rules/core/EntityModel.h"
#include "rules/shell/Compendium.h"
#include "rules/shell/StrategyGuide.h"

namespace Trovane {
namespace {

class LibraryRulesTest : public testing::Test {
 protected:
  // The record is global, so it is reset on both sides of a test. Progress is bound before this
  // body runs, so Reset has to keep the record at the same address.
  LibraryRulesTest() { DataManager::Reset(); }
  ~LibraryRulesTest() override { DataManager::Reset(); }

  LoggerDataSO& Progress = DataManager::LoggerDataSO();
};

TEST(CompendiumTest, AnItemThatWouldLeaveTheListMovesBackInstead) {
  // Each case is size, start and expected index. In a list of 20, 3 + 9 gives 12, but 15 + 9 is
  // past the end, so the item goes to 15 - 8 = 7. In a list of 8, 2 + 9 is too far and 2 - 8 is
  // negative, so it stops at 0.
  constexpr std::array<std::array<int, 3>, 4> Cases{{{20, 3, 12}, {20, 10, 19}, {20, 15, 7}, {8, 2, 0}}};
  for (const auto [size, from, to] : Cases) {
    std::vector<int> list(static_cast<std::size_t>(size));
    std::iota(list.begin(), list.end(), 0);
    Compendium::MoveItemBy(list, from, 9, -8);
    EXPECT_EQ(std::ranges::find(list, from) - list.begin(), to);
  }
}

TEST_F(LibraryRulesTest, LockedCardsCloseThePageUntilEverythingIsUnlocked) {
  constexpr std::array Rarities{Rarity::Starter, Rarity::Common, Rarity::Rare};
  const auto artifacts = Compendium::ColumnArtifactCards(Rarity::Rare);
  const auto invaders = Compendium::InvaderCards(Rarities);
  // A locked card is a null pointer; with identity as the test, no real card may come after a null
  // one.
  EXPECT_TRUE(std::ranges::is_partitioned(artifacts, std::identity()));
  EXPECT_TRUE(std::ranges::is_partitioned(invaders, std::identity()));
  EXPECT_EQ(artifacts.back(), nullptr);
  EXPECT_EQ(invaders.back(), nullptr);

  Progress.UnlockAllMode = true;
  EXPECT_THAT(Compendium::ColumnArtifactCards(Rarity::Rare),
              testing::UnorderedElementsAreArray(ContentGetter::GetAllColumnArtifactsOfRarity(Rarity::Rare)));
  // The size is that of the locked list: unlocking fills the null places and adds none.
  EXPECT_THAT(Compendium::InvaderCards(Rarities),
              testing::AllOf(testing::SizeIs(invaders.size()), testing::Each(testing::NotNull())));
  EXPECT_EQ(Compendium::InvaderCards(std::array{Rarity::Warped}).back()->EntityName(), EntityName::WarpedWeaver);

  ContentGetter::ArtifactList powers;
  for (int page = 0; page < Compendium::PowerPageCount; ++page)
    std::ranges::copy(Compendium::PowerCards(page), std::back_inserter(powers));
  EXPECT_THAT(Compendium::PowerCards(1), testing::SizeIs(24));
  // The joined pages must hold each power once, with none lost or repeated at a page border; the
  // order is free.
  EXPECT_THAT(powers, testing::UnorderedElementsAreArray(ContentGetter::GetAllArtifactsOfType(ArtifactType::Power)));
}

TEST_F(LibraryRulesTest, TheStatisticsCountOnlyWhatTheBookLists) {
  Progress.CurrentMaxUnlockedDifficulty = 3;
  Progress.CompletedChallenges = {ChallengeName::BlackCat};
  Progress.VictoryCommanders = {CommanderName::Prospect, CommanderName::Kraken};
  Progress.VictoryArtifacts = {ArtifactName::PiggyBank, ContentGetter::GetCommanderArtifact(CommanderName::Kraken)};
  const Compendium::Statistics statistics = Compendium::GatherStatistics();
  EXPECT_EQ(statistics.ChallengesCompleted, (Compendium::Tally{3, 21}));
  EXPECT_EQ(statistics.CommandersWon, (Compendium::Tally{1, 11}));
  EXPECT_EQ(statistics.ArtifactsWonWith.Count, 1);
  EXPECT_LT(statistics.ArtifactsUnlocked.Count, statistics.ArtifactsUnlocked.Total);

  Progress.UnlockAllMode = true;
  EXPECT_EQ(Compendium::GatherStatistics().ArtifactsUnlocked.Count, statistics.ArtifactsUnlocked.Total);
}

TEST_F(LibraryRulesTest, TheGuideOpensAPageARunWhateverTheFileSays) {
  // Five pages plus one a run, held between 5 and 12. The largest int must still give 12, though
  // adding 5 to it would overflow.
  for (const auto& [runs, pages] : {std::pair{0, 5}, {3, 8}, {-9, 5}, {std::numeric_limits<int>::max(), 12}}) {
    Progress.RunsPlayed = runs;
    EXPECT_EQ(StrategyGuide::UnlockedPageCount(), pages);
  }
}

TEST_F(LibraryRulesTest, TheGuideHasNewsUntilItsOpenPagesOrElevenAreRead) {
  // Read pages carry over from case to case, so pages marked again must not count twice. With 50
  // runs 12 pages are open, yet 11 are enough.
  for (const auto& [runs, enough] : {std::pair{0, 5}, {2, 7}, {50, 11}}) {
    Progress.RunsPlayed = runs;
    for (int page = 0; page < enough - 1; ++page) StrategyGuide::MarkPageRead(page);
    EXPECT_TRUE(StrategyGuide::HasNews());
    StrategyGuide::MarkPageRead(enough - 1);
    EXPECT_FALSE(StrategyGuide::HasNews());
  }
}

}  // namespace
}  // namespace Trovane
