/*
 * Presses the buttons of the debug panel on an encounter and checks their effect on the model and
 * the clock. Some buttons only start something that takes a while, so the tests let the encounter
 * settle before they read its counters. The panel is set up anew for each test, with the tutorial
 * marked as complete beforehand.
 */
#include "services/debug/DebugController.h"
#include "support/EncounterFixture.h"

namespace Trovane {
namespace {

using enum EncounterValue;

class DebugControllerTest : public EncounterFixture {
 protected:
  void SetUp() override {
    DataManager::LoggerDataSO().IsTutorialComplete = true;
    Debug.SetupDebug();
  }
  int Count(EncounterValue counter) { return Model().GetIntValue(counter); }

  DebugController Debug{Encounter, 5};
};

TEST_F(DebugControllerTest, ThePagesHoldFreeSpellsThenInvadersThenArtifactsByRarityAndWrapAround) {
  // Each card becomes a pair of its kind (0 spell, 1 invader, 2 artifact) and its rarity. Pairs
  // compare by the first part and then by the second, so one sorted check covers both the order of
  // kinds and that of rarities within a kind.
  std::vector<std::pair<int, Rarity>> order;
  int lastPage = 0;
  do {
    lastPage = Debug.CurrentPage();
    for (const DraftChoice& choice : Debug.DraftChoiceList()) {
      if (!choice.IsActive()) continue;
      const DraftCard& card = choice.Card();
      EXPECT_EQ(card.Cost, 0);
      if (card.IsSpell()) {
        // Spells all get the same rarity here, so their order among themselves is left open.
        order.emplace_back(0, Rarity::None);
      } else if (!card.IsAstral()) {
        order.emplace_back(card.Entity ? 1 : 2, card.Rarity);
      }
    }
    // Paging right past the end leads back to page 0, which ends the loop and leaves the last page
    // in the variable.
    Debug.RightShopButton();
  } while (Debug.CurrentPage() != 0);
  EXPECT_TRUE(std::ranges::is_sorted(order));
  EXPECT_EQ(std::ranges::count(order, std::pair(0, Rarity::None)), 6);
  EXPECT_THAT(order, testing::Contains(std::pair(1, Rarity::Warped)));
  EXPECT_EQ(order.back(), std::pair(2, Rarity::Power));

  // One step left from page 0 wraps the other way, to the last page. Closing and reopening keeps
  // that page, but no choice is active then.
  Debug.LeftShopButton();
  Debug.CloseDebug();
  Debug.SetupDebug();
  EXPECT_EQ(Debug.CurrentPage(), lastPage);
  EXPECT_TRUE(std::ranges::none_of(Debug.DraftChoiceList(), &DraftChoice::IsActive));
}

TEST_F(DebugControllerTest, TimeStopsAtZeroInsteadOfRunningBackwards) {
  EXPECT_EQ(Debug.TimescaleText(), "1x");
  // More presses than it takes to get from 1x to zero. Had the scale gone on below zero unseen,
  // one press to the right would not show 0.1x.
  for (int i = 0; i < 15; ++i) Debug.LeftTimeScaleButton();
  EXPECT_EQ(Clock.TimeScale(), 0);
  Debug.RightTimeScaleButton();
  EXPECT_EQ(Debug.TimescaleText(), "0.1x");
}

TEST_F(DebugControllerTest, TheGiftsArriveAndARoundCanBeSkipped) {
  for (const auto counter : {BudgeToken, ChronoToken, ShopToken, Hearts, ActNumber, RoundNumber}) {
    // Starting from 1 instead of 0 shows that a gift is added to what is there: 1 + 3 = 4 for the
    // tokens and 1 + 1 = 2 for the hearts.
    Model().SetValue(counter, 1);
  }
  Debug.GainBudge();
  Debug.GainChrono();
  Debug.GainMoney();
  Debug.GainHeart();
  Settle();
  EXPECT_THAT((std::array{Count(BudgeToken), Count(ChronoToken), Count(ShopToken), Count(Hearts)}),
              testing::ElementsAre(4, 4, 4, 2));
  Debug.SkipRound();
  Settle();
  EXPECT_EQ(Count(RoundNumber), 2);
}

TEST_F(DebugControllerTest, AWinIsPreparedOnlyOnAnIdlePlayersTurnAndNeverLowersTheTotal) {
  const auto totalAfterPress = [&] {
    Debug.PrepareWinningTurn();
    Settle();
    return Model().GetBigDoubleValue(TotalScore);
  };
  Model().SetValue(TargetTributeScore, BigValue(500));
  // It is not yet the player's turn, so the press does nothing.
  EXPECT_EQ(totalAfterPress(), BigValue(0));
  Encounter.SetPhase(Phase::Player);
  // The heart is still on its way when the next press comes, so that press is ignored. It settles
  // all the same, and the press after it finds the encounter idle and lifts the total to the
  // target of 500.
  Debug.GainHeart();
  EXPECT_EQ(totalAfterPress(), BigValue(0));
  EXPECT_EQ(totalAfterPress(), BigValue(500));
  // A total already above the target stays as it is.
  Model().SetValue(TotalScore, BigValue(900));
  EXPECT_EQ(totalAfterPress(), BigValue(900));
}

TEST_F(DebugControllerTest, SixteenChangesBringEveryPilotRoundOnce) {
  std::set<PilotName> leaders;
  for (int i = 0; i < 16; ++i) {
    Debug.ChangePilot();
    leaders.insert(Model().PilotOrder.front());
  }
  // Sixteen presses and sixteen different leaders mean that none came up twice.
  EXPECT_EQ(leaders.size(), 16U);
  EXPECT_THAT(leaders, testing::Not(testing::Contains(PilotName::None)));
}

}  // namespace
}  // namespace Trovane
