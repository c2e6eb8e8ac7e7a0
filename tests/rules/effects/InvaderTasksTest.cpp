/*
 * Checks the life of a single invader: creation, death, movement, charge, buffs and sacrifice.
 * Tests place invaders with Stand and artifacts with Hold, run tasks through the engine, then
 * compare the model, the counters and the notes. Note makes a task that leaves a text, so
 * TakeNotes shows both how often and in what order lists and triggers ran. Many tests queue a
 * valid task together with ones that must do nothing, so one final value covers both.
 */
#include "rules/effects/ChargeTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/effects/MovementTasks.h"
#include "rules/effects/SacrificeTasks.h"
#include "rules/encounter/BoardPresenter.h"
#include "support/EffectFixture.h"

namespace Trovane {
namespace {

using enum EntityName;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using InvaderLifecycleTest = EffectFixture;
using MovementTest = EffectFixture;
using ChargeTest = EffectFixture;
using InvaderBuffTest = EffectFixture;
using SacrificeTest = EffectFixture;

TEST_F(InvaderLifecycleTest, ANewInvaderIsAnnouncedThenSpawnsThenIsBought) {
  // A negative attack is not taken over: the invader starts at 0, whereas the 2.5 given further
  // down is kept with its fraction.
  Run<CreateEntityTask>(Migo, Coord{0, 0}, Arg(), -5);
  EXPECT_EQ(InvaderAt({0, 0}).AddedValue, 0);
  EXPECT_TRUE(DataManager::LoggerDataSO().SpawnedEntities.contains(Migo));

  When(Trigger::MiddleOfTask, Note("announced"), IsType(KindOf<EntityID>(), RunningArg(ArgKey::EntityID)));
  // The view is the first point where the test can reach the new invader by its ID, so the
  // presenter fills the lists there. That works only because the task plays the spawn and buy
  // lists after the view has finished, including its wait.
  struct Stage final : BoardPresenter {
    EncounterModel* Run = nullptr;
    Routine CreateEntityView(EntityID id, Coord, std::optional<Coord>) override {
      Run->GetEntity(id).SpawnTaskList = {Note("spawned")};
      Run->GetEntity(id).OnBuyTaskList = {Note("bought")};
      co_await WaitForSeconds(1);
    }
  } stage;
  // Needed before any creation, since the view dereferences this pointer.
  stage.Run = &Model();
  Encounter.Show.Board = &stage;
  // Only the second creation passes true as its last argument, and only that one plays the buy
  // list, after the spawn list.
  Run({Make<CreateEntityTask>(Migo, Coord{1, 0}), Make<CreateEntityTask>(Migo, Coord{2, 0}, Arg(), 2.5F, true)});
  EXPECT_THAT(TakeNotes(), ElementsAre("announced", "spawned", "announced", "spawned", "bought"));
  EXPECT_EQ(InvaderAt({2, 0}).AddedValue, 2.5);
}

TEST_F(InvaderLifecycleTest, TheLastMatchingConstellationWinsButTokensAndWarpedKeepTheirRarity) {
  ArtifactModel& first = Hold(ArtifactName::MigoMajor, 14, {.NestedEntity = Migo});
  const ArtifactModel& second = Hold(ArtifactName::CapraMax, 15, {.NestedEntity = Migo, .AlteredRarity = Rarity::Rare});
  const ArtifactModel& other = Hold(ArtifactName::EchoMax, 16, {.NestedEntity = Echo});
  // Order matters here, as later matches override earlier ones. The Echo constellation comes last
  // but matches none of the invaders created below.
  Model().Constellations = {first.ID, second.ID, other.ID};

  struct Case {
    EntityName Name;
    Rarity AfterFirst;
    Rarity Expected;
    ArtifactName Constellation;
  };
  int column = 0;
  // The first constellation turns the plain Migo Uncommon, then the second makes it Rare. When the
  // first gives Token, the second is passed over entirely, so the first stays recorded. A warped
  // invader keeps its rarity, yet the second constellation is still recorded on it.
  for (const Case& each : {Case{Migo, Rarity::Uncommon, Rarity::Rare, second.ArtifactName},
                           Case{Migo, Rarity::Token, Rarity::Token, first.ArtifactName},
                           Case{WarpedMigo, Rarity::Warped, Rarity::Warped, second.ArtifactName}}) {
    first.AlteredRarity = each.AfterFirst;
    const Coord cell{column++, 0};
    Run<CreateEntityTask>(each.Name, cell);
    EXPECT_EQ(InvaderAt(cell).Rarity, each.Expected);
    EXPECT_EQ(InvaderAt(cell).Constellation, each.Constellation);
  }
}

TEST_F(InvaderLifecycleTest, APreviewEndsAtItsFirstNewInvaderAndLeavesNoTrace) {
  // The preview stops at the creation, so the note behind it never runs. After the reset, neither
  // the grid nor the persistent log of spawned invaders may show the Migo.
  Encounter.Preview().RunPreview({Note("before"), Make<CreateEntityTask>(Migo, Coord{}), Note("after")});
  Settle();
  Encounter.Preview().ResetAllPreviews();
  EXPECT_THAT(TakeNotes(), ElementsAre("before"));
  EXPECT_THAT(Grid().GetAllEntities(), IsEmpty());
  EXPECT_THAT(DataManager::LoggerDataSO().SpawnedEntities, IsEmpty());
}

TEST_F(InvaderLifecycleTest, ADeathPaysOnceOrTwiceWithDeathRattleAndLittleForAToken) {
  Hold(ArtifactName::Buzzsaw, 1, {.BaseValue = 3});
  Hold(ArtifactName::BookOfTheDead, 2, {.BaseValue = 2});
  Hold(ArtifactName::Bogland, 3);
  const ArtifactModel& reanimator = Hold(ArtifactName::ReAnimator, 4, {.BaseValue = 4});
  Stand(WarpedBoomer, {4, 0});
  Stand(WarpedFallenAngel, {5, 0});
  const auto purse = [&] {
    using enum EncounterValue;
    return std::array{Model().GetBigDoubleValue(CurrentScore).ToInt(), Model().GetBigDoubleValue(GlobalMult).ToInt(),
                      Counter(ShopToken), Counter(BudgeToken), Counter(MiniDice)};
  };

  const EntityID token = Stand(Migo, {0, 0}, {.Rarity = Rarity::Token, .OnDestroyTaskList = {Note("died")}}).ID;
  // The same invader is destroyed twice in one batch, but its death list plays once, so the second
  // task must find nothing left to do.
  Run({Make<DestroyEntityTask>(token), Make<DestroyEntityTask>(token)});
  EXPECT_THAT(TakeNotes(), SizeIs(1));
  EXPECT_THAT(purse(), ElementsAre(30, 3, 1, 0, 0));

  Hold(ArtifactName::DeathRattle, 7);
  Run<DestroyEntityTask>(Stand(Blob, {0, 0}, {.OnDestroyTaskList = {Note("died")}}).ID);
  EXPECT_THAT(TakeNotes(), SizeIs(2));
  // Compared with the token's death, this one adds 60 score, 2 shop tokens, 4 budge tokens and 8
  // mini dice, and its death list plays twice. The score gain is twice the 30 seen before, while
  // the multiplier stays at 3.
  EXPECT_THAT(purse(), ElementsAre(90, 3, 3, 4, 8));
  EXPECT_EQ(reanimator.Level, 2);
}

TEST_F(MovementTest, OnlyARealMoveIsAnnouncedAndASwapCountsAsTwo) {
  When(Trigger::MoveEntityTrigger, Note("moved"));
  const EntityModel& first = Stand(Migo, {0, 0});
  const EntityModel& second = Stand(Blob, {1, 0});
  const EntityID dead = Stand(Migo, {2, 0}).ID;
  Grid().RemoveEntity(dead);
  // None of the four is a move: the target is occupied, the column lies past the edge, the invader
  // is already removed, and the swap has an empty cell on one side.
  Run({Make<MoveEntityTask>(first.ID, Coord{1, 0}), Make<MoveEntityTask>(first.ID, Coord{6, 0}),
       Make<MoveEntityTask>(dead, Coord{3, 0}), Make<SwapTask>(Coord{0, 0}, Coord{3, 0})});
  EXPECT_THAT(TakeNotes(), IsEmpty());

  Run<SwapTask>(Coord{0, 0}, Coord{1, 0});
  EXPECT_THAT(TakeNotes(), SizeIs(2));
  EXPECT_EQ(CellOf(first), (Coord{1, 0}));
  EXPECT_EQ(CellOf(second), (Coord{0, 0}));
  // Neither invader may be left waiting off the grid once they have traded cells.
  EXPECT_THAT(Grid().OffGridEntities, IsEmpty());
}

TEST_F(MovementTest, AStackSinksRowByRowFromTheBottomUp) {
  When(Trigger::MoveEntityTrigger, Note("moved"));
  const EntityModel& upper = Stand(Migo, {0, 2});
  const EntityModel& lower = Stand(Migo, {0, 1});
  const EntityModel& single = Stand(Migo, {3, 2});
  // The lower invader has to go first, because its cell must be free before the upper one can drop
  // into it. Each row counts as a move: one for each of the stacked pair and two for the single
  // invader, four in all.
  Run<UpdateInvaderPositionsTask>();
  EXPECT_THAT((std::array{CellOf(lower), CellOf(upper), CellOf(single)}),
              ElementsAre(Coord{0, 0}, Coord{0, 1}, Coord{3, 0}));
  EXPECT_THAT(TakeNotes(), SizeIs(4));
}

TEST_F(MovementTest, SpawnsTakeTheSourceCellLastAndThenOverflow) {
  When(Trigger::OverflowGrid, Note("overflow"));
  const Coord source{2, 0};
  for (int column = 0; column < ColumnCount; ++column) Grid().SetCoordBuilt({column, 0}, true);
  for (int spawn = 0; spawn < ColumnCount - 1; ++spawn) Run<SpawnInRandomEmptyTileTask>(Migo, source);
  // With one built row, five spawns fill the five other columns and the source stays free. The
  // sixth has no other choice and lands there with its attack of 7.
  EXPECT_TRUE(Grid().IsCoordEmpty(source));
  Run<SpawnInRandomEmptyTileTask>(Migo, source, 7);
  EXPECT_EQ(InvaderAt(source).AddedValue, 7);

  // An artifact as the source is no source.
  Run<SpawnInRandomEmptyTileTask>(Migo, ArtifactAt(1).ID);
  EXPECT_THAT(TakeNotes(), ElementsAre("overflow"));
}

TEST_F(MovementTest, ARandomMoveAlwaysLeavesTheColumn) {
  const EntityModel& mover = Stand(Migo, {0, 0});
  Grid().SetCoordBuilt({0, 1}, true);
  // The only free built tile is in the mover's own column, so it stays put until {4, 0} is built
  // as well.
  Run<MoveToRandomEmptyTileTask>(mover.ID);
  EXPECT_EQ(CellOf(mover), (Coord{0, 0}));
  Grid().SetCoordBuilt({4, 0}, true);
  Run<MoveToRandomEmptyTileTask>(mover.ID);
  EXPECT_EQ(CellOf(mover), (Coord{4, 0}));
}

TEST_F(ChargeTest, TheCoilDrawsOnlyForSpendingsAndEchoMaxPaysOnlyForWhatIsSpent) {
  Hold(ArtifactName::VoltaicCoil, 1);
  Hold(ArtifactName::EchoMax, 14);
  const EntityModel& echo = Stand(Echo, {0, 0}, {.MaxCharge = 60});
  // This copy of the generator repeats the coil's draws. A draw of at most 0.5 means the 3 charges
  // are really spent, anything above leaves them in place.
  Random twin = Model().Random;
  Run<EntityChargeTask>(echo.ID, Operation::Add, 99);
  EXPECT_EQ(echo.Charge, 60);

  int spent = 0;
  // Twenty spendings of 3 need at most the 60 charges available, so no payment can fail for lack
  // of charge and blur the count.
  for (int time = 0; time < 20; ++time) {
    Run<EntityChargeTask>(echo.ID, Operation::Subtract, 3);
    if (twin.NextDouble() <= 0.5) spent += 3;
  }
  EXPECT_EQ(echo.Charge, 60 - spent);
  EXPECT_EQ(Model().GetBigDoubleValue(EncounterValue::GlobalMult), 1 + spent);
  // Equal generators prove one draw for each subtraction and none for the addition before the
  // loop.
  EXPECT_EQ(Model().Random, twin);
}

TEST_F(ChargeTest, WarpedEchoesPayFirstAndAreNotRefunded) {
  EntityModel& left = Stand(WarpedEcho, {0, 0}, {.MaxCharge = 5});
  EntityModel& right = Stand(WarpedEcho, {1, 0}, {.MaxCharge = 5});
  EntityModel& payer = Stand(Sponge, {2, 0}, {.MaxCharge = 5});
  struct Case {
    int Cost, EachEcho, Own, EchoesLeft, OwnLeft;
    bool IsPaid;
  };
  // With a cost of 3, two echo charges and nothing of its own, the payer fails and the echoes are
  // still emptied. Adding one own charge makes it succeed, and four echo charges cover it with one
  // to spare. Without echo charges, an own 2 is too little and stays untouched. A cost of 0 is
  // paid without taking anything.
  for (const Case& each : {Case{3, 1, 0, 0, 0, false}, Case{3, 1, 1, 0, 0, true}, Case{3, 2, 1, 1, 1, true},
                           Case{3, 0, 2, 0, 2, false}, Case{0, 1, 1, 2, 1, true}}) {
    left.Charge = right.Charge = each.EachEcho;
    payer.Charge = each.Own;
    payer.CostIsPaidStack = {true, true};
    Run<TryPayChargeCostTask>(payer.ID, each.Cost);
    EXPECT_EQ(left.Charge + right.Charge, each.EchoesLeft);
    EXPECT_EQ(payer.Charge, each.OwnLeft);
    // The result replaces the top entry of the stack; the entry beneath belongs to an outer cost
    // and must stay as it was.
    EXPECT_EQ(payer.CostIsPaidStack, (std::vector{true, each.IsPaid}));
  }
}

TEST_F(InvaderBuffTest, ARandomShieldGoesWithItsAttackToAnUnshieldedInvader) {
  const EntityModel& shielded = Stand(Migo, {0, 0}, {.IsShielded = true});
  const EntityModel& bare = Stand(Migo, {1, 0});
  // The first run shields the only bare invader. The second has no candidate left, so its 5 attack
  // is not handed out either.
  Run({Make<GiveRandomInvaderShieldTask>(5), Make<GiveRandomInvaderShieldTask>(5)});
  EXPECT_TRUE(bare.IsShielded);
  EXPECT_EQ(bare.AddedValue, 5);
  EXPECT_EQ(shielded.AddedValue, 0);
}

TEST_F(InvaderBuffTest, AttackReachesOnlyTheLivingNeighboursThatQualify) {
  const EntityModel& centre = Stand(Migo, {0, 0});
  const EntityModel& above = Stand(Migo, {0, 1});
  const EntityModel& token = Stand(Migo, {1, 0}, {.Rarity = Rarity::Token});
  const EntityModel& diagonal = Stand(Migo, {1, 1});
  // The flag in the first task leaves out tokens, so the invader above gets 3 + 10 and the token
  // only 10. Diagonals and the centre itself are not neighbours, and attack for a dead invader or
  // an empty argument is dropped.
  Run({Make<IncreaseAttackWithAdjacentTask>(Coord{}, 3, true), Make<IncreaseAttackWithAdjacentTask>(Coord{}, 10),
       Make<DestroyEntityTask>(centre.ID), Make<GiveEntityAddedValueTask>(centre.ID, 1),
       Make<GiveEntityAddedValueTask>(Arg(), 1)});
  EXPECT_THAT((std::array{centre.AddedValue, above.AddedValue, token.AddedValue, diagonal.AddedValue}),
              ElementsAre(0, 13, 10, 0));
}

TEST_F(SacrificeTest, BladeAndUsurperRaiseTheShareButNotTheGuillotines) {
  Hold(ArtifactName::RitualBlade, 1, {.BaseValue = 50});
  Hold(ArtifactName::Usurper, 7);
  Hold(ArtifactName::Guillotine, 2, {.BaseValue = 2.5F});
  const EntityModel& heir = Stand(Migo, {0, 1});
  Run<AssassinTask>(Stand(Blob, {0, 0}).ID);
  EXPECT_EQ(heir.AddedValue, 20);
  EXPECT_EQ(Counter(EncounterValue::BudgeToken), 0);

  // With true as the second argument the heir above gains 10 instead of 20, and budge tokens are
  // paid: 3 for a BaseValue of 2.5.
  Run<AssassinTask>(Stand(Blob, {0, 0}).ID, true);
  EXPECT_EQ(heir.AddedValue, 30);
  EXPECT_EQ(Counter(EncounterValue::BudgeToken), 3);

  const EntityModel& beside = Stand(Migo, {1, 0});
  // This sacrifice gives the full 20 to each adjacent invader, here the one above and the one
  // beside.
  Run<BloodSacrificeTask>(Stand(Blob, {0, 0}).ID);
  EXPECT_EQ(heir.AddedValue, 50);
  EXPECT_EQ(beside.AddedValue, 20);

  // The heir has nobody above to inherit, but it dies and is counted all the same: three Blobs and
  // the heir make four.
  Run<AssassinTask>(heir.ID);
  EXPECT_THAT(Grid().GetAllEntities(), ElementsAre(beside.ID));
  EXPECT_EQ(DataManager::LoggerDataSO().UnitsSacrificed, 4);
}

TEST_F(SacrificeTest, ACapturesGainIsFixedBeforeTheDeath) {
  Hold(ArtifactName::Usurper, 7);
  const EntityModel& captive = Stand(Migo, {0, 0});
  const EntityModel& rook = Stand(Rook, {0, 1});
  // This fires after the capture has begun but before the captive is removed. If the rook's gain
  // were read at the death, the extra 100 would show up in it.
  When(Trigger::PreTask, Make<GiveEntityAddedValueTask>(captive.ID, 100), IsRunning<DestroyEntityTask>());
  Run({Make<CaptureTask>(rook.ID), Make<CaptureTask>(rook.ID)});
  EXPECT_FALSE(Grid().IsEntityOnGrid(captive.ID));
  EXPECT_EQ(rook.AddedValue, 15);
}

TEST_F(SacrificeTest, ACloneIsFreshAndNeedsAModelAndAnEmptyCell) {
  Stand(Migo, {0, 0}).AddedValue = 40;
  // Only the first of these succeeds. The second finds its target taken, the third has no invader
  // to copy, and the fourth aims outside the grid.
  Run({Make<CloneTask>(Coord{0, 0}, Coord{1, 0}), Make<CloneTask>(Coord{0, 0}, Coord{1, 0}),
       Make<CloneTask>(Coord{2, 0}, Coord{3, 0}), Make<CloneTask>(Coord{0, 0}, Coord{-1, 0})});
  EXPECT_THAT(Grid().GetAllEntities(), SizeIs(2));
  EXPECT_EQ(InvaderAt({1, 0}).EntityName(), Migo);
  EXPECT_EQ(InvaderAt({1, 0}).AddedValue, 0);
}

}  // namespace
}  // namespace Trovane
