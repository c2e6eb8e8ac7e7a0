/*
 * Checks tasks that act on tiles, block slots and cells, or respond to the pilot's and the
 * player's dice. The tile tests compare the grid after each strike or build, while the blocking
 * tests follow marks as they move from turn to turn. The dice tests set faces by hand and read the
 * added power or counters afterwards. Most tests build on the state their own earlier steps left,
 * so the order of the steps is part of what is checked.
 */
#include "rules/effects/ArtifactRuleTasks.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/BeastTasks.h"
#include "rules/effects/BlockingTasks.h"
#include "rules/effects/MovementTasks.h"
#include "rules/effects/TileTasks.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ControlFlowTasks.h"
#include "rules/panels/DicePanel.h"
#include "rules/panels/PilotPanel.h"
#include "support/EffectFixture.h"

namespace Trovane {
namespace {

using enum EncounterValue;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

using TileTest = EffectFixture;

TEST_F(TileTest, StrikesTakeTheCloudThenTheShieldThenTheInvader) {
  const EntityModel& victim = Stand(EntityName::Migo, {0, 0}, {.IsShielded = true});
  Run<AirshipCloudsTask>(Coord{0, 0});
  EXPECT_EQ(Grid().GetTileStatusAtCoord({1, 0}), TileStatus::Cloud);
  EXPECT_FALSE(Grid().HasTileStatusAtCoord({-1, 0}));

  // Each strike removes just one layer of protection, so a clouded and shielded invader takes
  // three strikes to fall.
  Run<StrikeTileEffectTask>(Coord{0, 0});
  EXPECT_TRUE(victim.IsShielded);
  Run<StrikeTileEffectTask>(Coord{0, 0});
  EXPECT_FALSE(victim.IsShielded);
  EXPECT_TRUE(Grid().IsEntityOnGrid(victim.ID));
  Run<StrikeTileEffectTask>(Coord{0, 0});
  EXPECT_FALSE(Grid().IsEntityOnGrid(victim.ID));
}

TEST_F(TileTest, InsideATaskQueueTheDamageWaitsItsTurn) {
  Stand(EntityName::Migo, {0, 0}, {.OnDestroyTaskList = {Note("died")}});
  // Within a queue the strike does not kill at once but puts the damage behind what is already
  // waiting, so the note comes before the death.
  Run<TaskQueueTask>(TaskList{Make<StrikeTileEffectTask>(Coord{0, 0}), Note("next")});
  EXPECT_THAT(TakeNotes(), ElementsAre("next", "died"));
}

TEST_F(TileTest, RandomBuildingFillsWhatMayBeBuiltAndThenOverflows) {
  When(Trigger::OverflowGrid, Note("overflow"));
  Model().CurrentRunMods = {RunModName::CrampedGridMod};
  // The cramped grid shuts two columns, so the tiles that can be built are the remaining columns
  // times the rows. The loop runs once more than that to force exactly one overflow.
  const int room = (ColumnCount - 2) * Grid().GridShape().y;
  Run<LoopTask>(TaskList{Make<BuildRandomTileTask>()}, room + 1);
  EXPECT_THAT(Grid().BuiltCoords, SizeIs(room));
  EXPECT_THAT(TakeNotes(), ElementsAre("overflow"));
}

TEST_F(TileTest, ArtilleryHitsTheBottomOfItsDiesColumnAndAlwaysRollsAgain) {
  When(Trigger::PostTask, Note("rolled"), IsRunning<RollPilotDiceTask>());
  const EntityModel& bottom = Stand(EntityName::Migo, {2, 0});
  const EntityModel& above = Stand(EntityName::Migo, {2, 1});
  Run<ArtilleryStrikeTask>();
  // A die showing 3 aims at x = 2, as faces count from one. The roll afterwards is noted for both
  // strikes, including the one before the die was set.
  Encounter.Pilot().DangerDice().SetDiceTo(3, false);
  Run<ArtilleryStrikeTask>();
  EXPECT_FALSE(Grid().IsEntityOnGrid(bottom.ID));
  EXPECT_TRUE(Grid().IsEntityOnGrid(above.ID));
  EXPECT_THAT(TakeNotes(), SizeIs(2));
}

class BlockingTest : public EffectFixture {
 protected:
  // Lists the blocked slots in rising order, counted from one, so the result compares directly
  // with lists such as {4, 5, 6}.
  std::vector<int> BlockedPositions() {
    std::vector<int> positions;
    for (int position = 1; position <= ColumnCount; ++position) {
      if (ArtifactAt(position).IsBlocked) positions.push_back(position);
    }
    return positions;
  }
};

TEST_F(BlockingTest, TippyToursHerFiveAreas) {
  const EntityModel& left = Stand(EntityName::Migo, {2, 1});
  const EntityModel& right = Stand(EntityName::Migo, {3, 0});
  const EntityModel& high = Stand(EntityName::Migo, {3, 2});
  struct Stop {
    int Area;
    std::vector<int> Slots;
    bool IsLeftBlocked, IsRightBlocked;
  };
  using namespace TippyAreas;
  // The sixth stop equals the first, which shows that the tour wraps round. The invader at {3, 2}
  // stays free throughout, even when the cells on its side are blocked.
  for (const Stop& stop : {Stop{RightCells, {}, false, true}, Stop{RightSlots, {4, 5, 6}, false, false},
                           Stop{LeftSlots, {1, 2, 3}, false, false}, Stop{LeftCells, {}, true, false},
                           Stop{Buttons, {}, false, false}, Stop{RightCells, {}, false, true}}) {
    Run<TippyTaskTask>();
    EXPECT_EQ(Model().TippyArea, stop.Area);
    EXPECT_EQ(BlockedPositions(), stop.Slots);
    EXPECT_THAT((std::array{left.IsBlocked, right.IsBlocked, high.IsBlocked}),
                ElementsAre(stop.IsLeftBlocked, stop.IsRightBlocked, false));
  }

  // Tippy now holds the right cells again. Blocking follows the cell and not the invader, so
  // leaving the area frees one and entering it blocks the other.
  Run({Make<MoveEntityTask>(right.ID, Coord{0, 0}), Make<MoveEntityTask>(high.ID, Coord{3, 1})});
  EXPECT_FALSE(right.IsBlocked);
  EXPECT_TRUE(high.IsBlocked);
}

TEST_F(BlockingTest, XennsMarksAlwaysMoveAndStayWithTheirSlots) {
  const ArtifactID xenn = Hold(ArtifactName::Xenn, 11).ID;
  // Refreshing the marks before XennTask has chosen any positions must block nothing.
  Run<SetXennArtifactsBlockedTask>();
  EXPECT_THAT(BlockedPositions(), IsEmpty());
  for (int turn = 0; turn < 20; ++turn) {
    const auto before = BlockedPositions();
    Run<XennTask>();
    EXPECT_THAT(BlockedPositions(), UnorderedElementsAre(Model().XennSolPosition, Model().XennLunaPosition));
    // Neither new mark may land on any slot marked the turn before, not even on the other mark's
    // old one. On the first turn the earlier list is empty and excludes nothing.
    EXPECT_THAT(BlockedPositions(), testing::Each(testing::Not(testing::AnyOfArray(before))));
  }

  // The mark belongs to the slot, so an artifact created there later takes it over. Destroying
  // Xenn lifts both marks.
  Run<CreateArtifactTask>(ArtifactName::Buzzsaw, Model().XennSolPosition);
  EXPECT_TRUE(Model().GetArtifact(ArtifactName::Buzzsaw).BlockedBySol);
  Run<DestroyArtifactTask>(xenn);
  EXPECT_THAT(BlockedPositions(), IsEmpty());
}

class DiceRuleTest : public EffectFixture {
 protected:
  Dice& Die(int index) { return Encounter.Tray().GetDiceAtIndex(index); }
  // Changing a counter does not itself start or end the beast; the check queued behind it reads
  // the new value and does so.
  void Change(EncounterValue counter, Operation operation, int amount) {
    Run({Make<EncounterValueOperationTask>(counter, operation, amount), Make<CheckBeastTask>()});
  }
};

TEST_F(DiceRuleTest, TheBeastLastsUntilItsCountdownFallsBelowZeroAndRepeatsTheDiceOnceATurn) {
  Model().SetValue(Hearts, 3);
  Encounter.SetPhase(Phase::Player);
  Die(0).SetDiceTo(4, false);
  Change(Rage, Operation::Add, 2);
  EXPECT_FALSE(Model().IsBeastMode);

  // Rage would reach 7 but reads 3, the number of hearts, and it follows when a heart is added.
  // The countdown survives losing 3 and ends with one more, so 0 still counts as a beast turn.
  Change(Rage, Operation::Add, 5);
  EXPECT_TRUE(Model().IsBeastMode);
  EXPECT_FALSE(Model().JustEnteredBeastMode);
  EXPECT_EQ(Counter(Rage), 3);
  EXPECT_EQ(Die(0).AddedPower(), 1);

  Change(Hearts, Operation::Add, 1);
  EXPECT_EQ(Counter(Rage), 4);
  Change(BeastTurn, Operation::Subtract, 3);
  EXPECT_TRUE(Model().IsBeastMode);
  Change(BeastTurn, Operation::Subtract, 1);
  EXPECT_FALSE(Model().IsBeastMode);
  EXPECT_EQ(Counter(Rage), 0);

  // Rage of 4 meets the 4 hearts, so the beast returns, but the die has had its repeat this turn
  // and stays at 1.
  Change(Rage, Operation::Add, 4);
  EXPECT_TRUE(Model().IsBeastMode);
  EXPECT_EQ(Die(0).AddedPower(), 1);
}

TEST_F(DiceRuleTest, TheBeastGivesNoRepeatOutsideThePlayersPhaseOrWithItsMark) {
  Model().SetValue(Hearts, 1);
  Die(0).SetDiceTo(4, false);
  Run<BecomeBeastTask>();
  Encounter.SetPhase(Phase::Player);
  Hold(ArtifactName::MarkOfTheBeast, 7);
  Run<BecomeBeastTask>();
  EXPECT_EQ(Die(0).AddedPower(), 0);
}

TEST_F(DiceRuleTest, BoneEaterFeedsOnlyUnderTheExtraDiceAndCompounds) {
  const EntityModel& fed = Stand(EntityName::Migo, {1, 0}, {.BaseValue = 100});
  Die(0).SetDiceTo(2, false);
  Run<BoneEaterTask>(Arg());
  // A die showing 2 points at x = 1, where the fed invader stands. Die 0 showed the same face and
  // fed nothing, so the gain of 125 comes from dice 3 and 4, the second building on the first.
  Die(3).SetDiceTo(2, false);
  Die(4).SetDiceTo(2, false);
  Run<BoneEaterTask>(Arg());
  EXPECT_EQ(fed.AddedValue, 125);
}

TEST_F(DiceRuleTest, ColdStarRepeatsOnlyFrozenDice) {
  Die(0).SetDiceTo(2, false);
  Die(1).SetDiceTo(2, false);
  Die(1).SetLockedIn(true);
  Run<ColdStarTask>();
  EXPECT_EQ(Die(0).AddedPower(), 0);
  EXPECT_EQ(Die(1).AddedPower(), 1);
}

TEST_F(DiceRuleTest, EachRiseOfTheShopsRarityIsTakenBackOnceWhenATurnStarts) {
  Model().SetValue(ShopRarity, 50);
  Run({Make<AddTempShopRarityTask>(10), Make<AddTempShopRarityTask>(10)});
  EXPECT_EQ(Counter(ShopRarity), 70);

  const StartTurnTask prototype(true);
  const auto turn = prototype.DeepClone();
  // The turn task is placed on the stack as the running one without being executed, so only
  // effects waiting for the start of a turn react. Triggering twice must still give 50: were the
  // two takings-back of 10 repeated, it would be 30.
  const auto running = Engine().Stack().Push(*turn);
  for (int time = 0; time < 2; ++time) Encounter.Routines().Start(Engine().RunTriggerEffects(Trigger::PreTask));
  EXPECT_EQ(Counter(ShopRarity), 50);
}

}  // namespace
}  // namespace Trovane
