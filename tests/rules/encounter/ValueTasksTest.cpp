/*
 * Changes an encounter's counters and scores through tasks and checks the rules applied on the
 * way: rescues from lost hearts, token caps, rounding, and the tallies kept beside each total.
 * Artifacts and entities are placed first, because the tasks look them up in the model as they
 * run. A mult or attack gain is booked in several places at once, in the run's total, in its
 * source and, where it has one, in a column.
 */
#include "rules/encounter/ValueTasks.h"
#include "support/EffectFixture.h"

namespace Trovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ValueTasks = EffectFixture;

TEST_F(ValueTasks, LizardTailIsSpentBeforePhoenixAshWhichSavesOnlyTheLastHeart) {
  Hold(ArtifactName::LizardTail, 7);
  Hold(ArtifactName::PhoenixAsh, 8);
  Model().SetValue(EncounterValue::Hearts, 2);
  const auto loseHeart = [this] {
    Run<EncounterValueOperationTask>(EncounterValue::Hearts, Operation::Subtract, 1);
    return Counter(EncounterValue::Hearts);
  };

  // Two hearts stay at 2 as LizardTail absorbs the loss. The next loss goes through to 1 and
  // leaves PhoenixAsh alone, since a heart remains. The third would reach 0, and PhoenixAsh
  // answers it with 3.
  EXPECT_EQ(loseHeart(), 2);
  EXPECT_FALSE(Model().HasArtifact(ArtifactName::LizardTail));
  EXPECT_EQ(loseHeart(), 1);
  EXPECT_TRUE(Model().HasArtifact(ArtifactName::PhoenixAsh));
  EXPECT_EQ(loseHeart(), 3);
  EXPECT_FALSE(Model().HasArtifact(ArtifactName::PhoenixAsh));
}

TEST_F(ValueTasks, TokensStopAtTenAndBunkerLiftsOnlyTheBudgeCap) {
  When(Trigger::GainExcessBudgeOrReroll, Note("excess"));
  Model().SetValue(EncounterValue::BudgeToken, 9);
  Model().SetValue(EncounterValue::ChronoToken, 9);
  const TaskList gainBoth{Make<GainBudgeTask>(), Make<GainRerollTask>()};

  Run(gainBoth);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  // Both counters already stand at 10, so each gain in this pass reports its own excess.
  Run(gainBoth);
  EXPECT_EQ(Counter(EncounterValue::BudgeToken), 10);
  EXPECT_THAT(TakeNotes(), ElementsAre("excess", "excess"));

  Hold(ArtifactName::Bunker, 7);
  Run(gainBoth);
  EXPECT_EQ(Counter(EncounterValue::BudgeToken), 11);
  EXPECT_EQ(Counter(EncounterValue::ChronoToken), 10);
  // The budge counter rose to 11, yet its gain still counts as excess. Bunker lifts the cap
  // without silencing the trigger.
  EXPECT_THAT(TakeNotes(), ElementsAre("excess", "excess"));
}

TEST_F(ValueTasks, FractionsOfATokenRoundToEven) {
  for (const auto& [amount, gained] : {std::pair{2.5F, 2}, {3.5F, 4}, {-1.0F, -1}}) {
    // Resetting the counter makes it equal the rounded gain alone. Halves go to the even
    // neighbour, and a negative amount takes tokens away.
    Model().SetValue(EncounterValue::MiniDice, 0);
    Run<GainMiniDiceTask>(amount);
    EXPECT_EQ(Counter(EncounterValue::MiniDice), gained) << amount;
  }
}

TEST_F(ValueTasks, MultIsTalliedAtItsSourceAndOnlyColumnsCountForColumns) {
  const ArtifactModel& column = Hold(ArtifactName::Comet, 2);
  const ArtifactModel& power = Hold(ArtifactName::Bunker, 7);
  const EntityModel& setAside = Stand(EntityName::Migo, {0, 0});
  // Off the grid the entity belongs to no column, so its gain should reach the total and its own
  // tally but not MultPerCol.
  Grid().SetEntityCoordOffGrid(setAside.ID);
  Model().SetValue(EncounterValue::GlobalMult, BigValue(3));

  Run({Make<MultiplyGlobalMultTask>(2, column.ID), Make<GainGlobalMultTask>(0.5F, power.ID),
       Make<GainGlobalMultTask>(1, setAside.ID), Make<GainGlobalMultTask>(2, Coord{4, 1})});

  // The steps run in order: 3 * 2 = 6, then + 0.5 + 1 + 2 = 9.5. The doubling is booked as the 3
  // it added, under index 1 for slot 2, while the bare coordinate books its 2 under its own x of
  // 4.
  EXPECT_EQ(Model().GetBigDoubleValue(EncounterValue::GlobalMult), 9.5);
  EXPECT_THAT(Model().MultPerCol, ElementsAre(0, 3, 0, 0, 2, 0));
  EXPECT_EQ(column.MultGainedThisTurn, 3);
  EXPECT_EQ(power.MultGainedThisTurn, 0.5);
  EXPECT_EQ(setAside.MultGainedThisTurn, 1);
}

TEST_F(ValueTasks, AnAttackIsMultipliedByDicePowerAndNegatedForANegativeInvader) {
  EntityModel& invader = Stand(EntityName::Migo, {2, 0});
  invader.BaseValue = 5;
  Run<GainAttackScoreTask>(invader.ID);
  EXPECT_EQ(Model().GetBigDoubleValue(EncounterValue::CurrentScore), 5);

  invader.IsNegative = true;
  Model().SetValue(EncounterValue::DicePower, 3);
  Run<GainAttackScoreTask>(invader.ID);
  // The second attack is worth -(5 * 3) = -15 and is added to the 5 already scored, which gives
  // -10. The column and the invader keep the same running sum.
  EXPECT_EQ(Model().GetBigDoubleValue(EncounterValue::CurrentScore), -10);
  EXPECT_EQ(Model().AtkPerCol[2], -10);
  EXPECT_EQ(invader.AttackGainedThisTurn, -10);
}

}  // namespace
}  // namespace Trovane
