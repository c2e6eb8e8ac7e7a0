/*
 * Checks which invaders the group tasks reach when they shield, charge, shock or strengthen. Where
 * the choice itself matters, the inner task for a single invader is watched by its EntityID
 * argument, and TakeRecords returns the IDs recorded since the last call, in order. The tasks run
 * against the live model, so a later run sees what the earlier ones changed.
 */
#include "rules/effects/ChargeTasks.h"
#include "rules/effects/GroupStatusTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "support/WatchingFixture.h"

namespace Trovane {
namespace {

using testing::ElementsAre;
using GroupStatusTasksTest = WatchingFixture;

TEST_F(GroupStatusTasksTest, ShieldsGoOnlyToThoseWithoutOne) {
  const EntityID left = Place({0, 0}).ID;
  Place({1, 0}, EntityName::Pixie).IsShielded = true;
  const EntityID right = Place({4, 0}).ID;
  const EntityID pixie = Place({0, 1}, EntityName::Pixie).ID;
  Watch<EntityShieldTask>(ArgKey::EntityID);

  Run<GiveEntitiesShieldTask>(std::vector{EntityName::Pixie});
  EXPECT_THAT(TakeRecords<EntityID>(), ElementsAre(pixie));
  Run<SeraphimTask>();
  EXPECT_THAT(TakeRecords<EntityID>(), ElementsAre(left, right));
}

TEST_F(GroupStatusTasksTest, AColumnIsShieldedAndStrengthened) {
  Place({2, 0}).IsShielded = true;
  const EntityModel& upper = Place({2, 1});
  const EntityModel& outside = Place({3, 0});
  HoldWatched(3, ArtifactName::Firewall);
  // Position 3 is the column x = 2, since positions count from one. The 4.5 arrives as 4, and an
  // invader that already has a shield still gets it.
  Run<ShieldAndGiveAttackToAllUnitsInColumnTask>(3, 4.5F);
  EXPECT_EQ(Model().GetEntity(Grid().GetEntityAtCoord({2, 0})).AddedValue, 4);
  EXPECT_TRUE(upper.IsShielded);
  EXPECT_EQ(upper.AddedValue, 4);
  EXPECT_FALSE(outside.IsShielded);
}

TEST_F(GroupStatusTasksTest, OnlyAChargeByNameIsOfferedToTheFull) {
  const EntityID full = Place({0, 0}, EntityName::Pixie).ID;
  EntityModel& drained = Place({1, 0});
  drained.MaxCharge = 2;
  Watch<EntityChargeTask>(ArgKey::EntityID);

  Run<GiveEntitiesChargeTask>(std::vector{EntityName::Pixie});
  Run<RechargeAllEntitiesTask>();
  // The drained invader is still short of its limit of 2 after RechargeAllEntitiesTask and full
  // after this run. The next run finds nobody to charge, so it adds neither a record nor a second
  // 5.
  Run<RechargeRandomInvaderAndGiveAttackTask>(5);
  Run<RechargeRandomInvaderAndGiveAttackTask>(5);
  EXPECT_THAT(TakeRecords<EntityID>(), ElementsAre(full, drained.ID, drained.ID));
  EXPECT_EQ(drained.AddedValue, 5);
}

TEST_F(GroupStatusTasksTest, NobodyIsShockedTwice) {
  for (int x = 0; x < ColumnCount; ++x) Place({x, 0});
  for (int x = 0; x < ColumnCount; ++x) Run<ShockRandomInvaderTask>();
  for (const EntityModel& invader : Model().Entities) EXPECT_TRUE(invader.IsShocked);

  // With everyone shocked the task must not draw at all, because a wasted draw would shift the
  // later random results of the same seed.
  const Random before = Model().Random;
  Run<ShockRandomInvaderTask>();
  EXPECT_EQ(Model().Random, before);
}

}  // namespace
}  // namespace Trovane
