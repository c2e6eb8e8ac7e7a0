/*
 * Checks the tasks by which an invader acts on the cells beside it: replaying neighbours' task
 * lists, eating prey and copying attack. Invaders are placed at fixed cells with distinct numbers,
 * so a result shows which neighbour was used. Several tasks run twice or from the edge to show
 * what happens when the wanted neighbour is missing.
 */
#include "rules/effects/InvaderNeighbourTasks.h"
#include "support/WatchingFixture.h"

namespace Trovane {
namespace {

using testing::ElementsAre;
using InvaderNeighbourTasksTest = WatchingFixture;

TEST_F(InvaderNeighbourTasksTest, NeighboursReplayTheirListsAndStay) {
  int number = 0;
  // Cells are numbered 1 to 6 in this order, negative for death lists and positive for spawn
  // lists. GhostTask at {1, 1} therefore shows the visiting order left, right, below, above, and
  // KingTask at {0, 0} has only its right neighbour (3) and the one above (1).
  for (const Coord cell : {Coord{0, 1}, {2, 1}, {1, 0}, {1, 2}, {1, 1}, {0, 0}}) {
    EntityModel& invader = Place(cell);
    ++number;
    invader.OnDestroyTaskList = {Make<RecordTask>(-number)};
    invader.SpawnTaskList = {Make<RecordTask>(number)};
  }
  Run<GhostTask>(Coord{1, 1});
  EXPECT_THAT(TakeRecords<int>(), ElementsAre(-1, -2, -3, -4));
  Run<KingTask>(Coord{0, 0});
  EXPECT_THAT(TakeRecords<int>(), ElementsAre(3, 1));
  EXPECT_EQ(Grid().GetEntitiesOnGrid().size(), 6U);
}

TEST_F(InvaderNeighbourTasksTest, ALeviathanGainsAllThatItsPreyWasWorth) {
  const EntityModel& prey = Place({0, 0}, EntityName::Migo, 25);
  Grid().AddTileStatusAtCoord(TileStatus::Cloud, {0, 0});
  const EntityModel& leviathan = Place({0, 1}, EntityName::Leviathan);
  const int tokens = Counter(EncounterValue::ShopToken);

  Run<LeviathanTask>(leviathan.ID);
  Run<LeviathanTask>(leviathan.ID);
  EXPECT_FALSE(Grid().IsEntityOnGrid(prey.ID));
  // The totals cover both runs: once the prey has left {0, 0}, the second run adds no attack and
  // no token.
  EXPECT_EQ(leviathan.AddedValue, 35);
  EXPECT_EQ(Counter(EncounterValue::ShopToken), tokens + 1);
}

TEST_F(InvaderNeighbourTasksTest, AWarpedLeviathanSpitsOutACopy) {
  EntityModel& prey = Place({0, 0});
  prey.AddedValue = 7;
  const EntityModel& leviathan = Place({0, 1}, EntityName::WarpedLeviathan);
  Run<WarpedLeviathanTask>(leviathan.ID);

  EXPECT_EQ(leviathan.AddedValue, 17);
  // The copy has to be looked up by its cell, as it gets a new ID. It keeps the added 7, unlike
  // the result of CloneTask, which starts at 0.
  const EntityModel& copy = Model().GetEntity(Grid().GetEntityAtCoord({0, 0}));
  EXPECT_NE(copy.ID, prey.ID);
  EXPECT_EQ(copy.EntityName(), EntityName::Migo);
  EXPECT_EQ(copy.AddedValue, 7);
}

TEST_F(InvaderNeighbourTasksTest, AttackIsCopiedFromTheRightNeighbour) {
  const EntityModel& left = Place({0, 1}, EntityName::Migo, 50);
  const EntityModel& right = Place({2, 1}, EntityName::Migo, 20);
  const EntityModel& below = Place({1, 0}, EntityName::Migo, 30);
  const EntityModel& actor = Place({1, 1});

  Run<WarpedVirusTask>(actor.ID);
  // This invader stands in the bottom row with nothing beneath it, so it gains 0, while the actor
  // took 30 from the cell below.
  Run<WarpedVirusTask>(below.ID);
  EXPECT_EQ(actor.AddedValue, 30);
  EXPECT_EQ(below.AddedValue, 0);

  // UsurperTask reads the left neighbour's 50 and adds it to the 30 already gained; the 20 on the
  // right is never used.
  Run<UsurperTask>(HoldWatched(7, ArtifactName::Usurper).ID, actor.ID);
  EXPECT_EQ(actor.AddedValue, 30 + 50);

  Run<WarpedOculusTask>(actor.ID);
  EXPECT_EQ(left.AddedValue, 10);
  EXPECT_EQ(right.AddedValue, 0);
}

}  // namespace
}  // namespace Trovane
