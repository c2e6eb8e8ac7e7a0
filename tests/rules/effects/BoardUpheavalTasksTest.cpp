/*
 * Runs tasks that rearrange, replace or clear invaders and cells on the grid. GetEntitiesOnGrid
 * lists invaders by cell, so comparing its order before and after reveals who has moved, while
 * GetEmptyCoords and BuiltCoords show what became of the cells. Numbers left by RecordTask tell
 * which task lists ran and in which order.
 */
#include "rules/effects/BoardUpheavalTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/encounter/ContentGetter.h"
#include "support/WatchingFixture.h"

namespace Trovane {
namespace {

using testing::ElementsAre;
using BoardUpheavalTasksTest = WatchingFixture;

TEST_F(BoardUpheavalTasksTest, TheLandlordKeepsTheCellsAndTheTenants) {
  for (int x = 0; x < ColumnCount; ++x) Place({x, 0});
  for (int x = 0; x < ColumnCount; x += 2) Place({x, 1});
  const auto tenants = Grid().GetEntitiesOnGrid();
  const auto vacant = Grid().GetEmptyCoords();
  When(Trigger::MoveEntityTrigger, Make<RecordTask>(0));

  Run<LandlordTask>();
  EXPECT_EQ(Grid().GetEmptyCoords(), vacant);
  // The same IDs must survive in any order: invaders are moved, not destroyed and made anew. The
  // different order below proves that they did move.
  EXPECT_THAT(Grid().GetAllEntities(), testing::UnorderedElementsAreArray(tenants));
  EXPECT_NE(Grid().GetEntitiesOnGrid(), tenants);
  EXPECT_EQ(TakeRecords<int>().size(), tenants.size());
}

TEST_F(BoardUpheavalTasksTest, TheTeleporterNeedsTwoInvaders) {
  HoldWatched(2, ArtifactName::Teleporter);
  const EntityModel& lower = Place({1, 0});
  // With no partner to swap with, the attack is withheld as well.
  Run<TeleporterTask>(2, 5);
  EXPECT_EQ(lower.AddedValue, 0);

  const EntityModel& upper = Place({1, 1});
  Run<TeleporterTask>(2, 5);
  EXPECT_THAT(Grid().GetEntitiesOnGrid(), ElementsAre(upper.ID, lower.ID));
  EXPECT_THAT((std::array{lower.AddedValue, upper.AddedValue}), testing::Each(5));
}

TEST_F(BoardUpheavalTasksTest, ADeadRingerKeepsTheAttackThatWasGained) {
  EntityModel& dead = Place({0, 0});
  dead.AddedValue = 12;
  // The first DeadRingerTask brings the invader back with its gain of 12. The second must not add
  // another, so one invader is expected.
  Run({Make<DestroyEntityTask>(dead.ID), Make<DeadRingerTask>(dead.ID), Make<DeadRingerTask>(dead.ID)});
  ASSERT_EQ(Grid().GetEntitiesOnGrid().size(), 1U);
  EXPECT_EQ(Model().GetEntity(Grid().GetEntityAtCoord({0, 0})).AddedValue, 12);
}

TEST_F(BoardUpheavalTasksTest, PandorasBoxHoldsACommonInvader) {
  // No cell is built at the start, so this is the one place where the new invader can appear.
  Grid().SetCoordBuilt({0, 0}, true);
  Run<PandoraBoxTask>();
  // Looks the rarity up in the catalogue by name, independent of the value that the placed invader
  // itself carries.
  EXPECT_EQ(ContentGetter::GetCatalogueModel(Grid().GetEntityAtCoord({0, 0}).EntityName).Rarity, Rarity::Common);
}

TEST_F(BoardUpheavalTasksTest, AStrangePortalLetsAWarpedInvaderIn) {
  Grid().SetCoordBuilt({0, 0}, true);
  Run<StrangePortalTask>();
  EXPECT_EQ(InvaderAt({0, 0}).Rarity, Rarity::Warped);
}

TEST_F(BoardUpheavalTasksTest, TheTableFlipsOnlyTheBottomRowAndACataclysmTakesAll) {
  int number = 0;
  for (const Coord cell : {Coord{0, 0}, {3, 0}, {0, 1}}) {
    EntityModel& invader = Place(cell);
    number += 10;
    // The last digit names the list: 1 for spawning, 2 for buying, 0 for destruction. The tens
    // count the invaders, so 21 is the second one spawning.
    invader.SpawnTaskList = {Make<RecordTask>(number + 1)};
    invader.OnBuyTaskList = {Make<RecordTask>(number + 2)};
    invader.OnDestroyTaskList = {Make<RecordTask>(number)};
  }
  Run<TableflipperTask>(HoldWatched(7, ArtifactName::Tableflipper).ID);
  // Both bottom invaders spawn and then count as bought, one after the other. No 10 or 20 appears,
  // so flipping does not run the destruction lists.
  EXPECT_THAT(TakeRecords<int>(), ElementsAre(11, 12, 21, 22));
  Run<DestroyAllUnitsTask>();
  EXPECT_THAT(TakeRecords<int>(), ElementsAre(10, 20, 30));
  EXPECT_TRUE(Grid().GetEntitiesOnGrid().empty());
}

TEST_F(BoardUpheavalTasksTest, TheWorldEaterStopsAtAnInvader) {
  const ArtifactID eater = HoldWatched(7, ArtifactName::WorldEater).ID;
  Place({2, 0});
  Grid().SetCoordBuilt({2, 1}, true);
  Model().SetValue(EncounterValue::ShopToken, 0);
  Model().SetValue(EncounterValue::ShopRarity, 0);

  // The first task eats the empty cell above the invader, the second stops at the invader, and the
  // third finds no cell in column 4. One cell thus pays 3 shop tokens and 10 shop rarity.
  for (const int position : {3, 3, 4}) Run<WorldEaterTask>(position, eater);
  EXPECT_THAT(Grid().BuiltCoords, ElementsAre(Coord{2, 0}));
  EXPECT_EQ(Counter(EncounterValue::ShopToken), 3);
  EXPECT_EQ(Counter(EncounterValue::ShopRarity), 10);
}

}  // namespace
}  // namespace Trovane
