/*
 * Runs tasks by which one artifact triggers or feeds others, and reads the effect from the
 * recorded names, CurrentXP and the encounter's counters. TakeRecords also empties the record, so
 * an expectation covers just the runs since the previous call. Tasks given to one Run act in the
 * listed order, and later ones meet what earlier ones left.
 */
#include "rules/effects/ArtifactChainTasks.h"
#include "support/WatchingFixture.h"

namespace Trovane {
namespace {

using enum ArtifactName;
using testing::ElementsAre;
using ArtifactChainTasksTest = WatchingFixture;

TEST_F(ArtifactChainTasksTest, TheLeftHandFeedsItsNeighbourEvenWithoutABudge) {
  const ArtifactModel& neighbour = HoldWatched(1, Comet);
  HoldWatched(2, LeftHand);
  Model().SetValue(EncounterValue::BudgeToken, 1);
  // Position 1 has no left neighbour, so the first task does nothing. The second spends the single
  // budge to trigger Comet and the third finds none left, yet both give 2 experience: 4 in total.
  Run({Make<LeftHandTask>(1, 2), Make<LeftHandTask>(2, 2), Make<LeftHandTask>(2, 2)});
  EXPECT_THAT(TakeRecords<ArtifactName>(), ElementsAre(Comet));
  EXPECT_EQ(neighbour.CurrentXP, 4);
  EXPECT_EQ(Counter(EncounterValue::BudgeToken), 0);
}

TEST_F(ArtifactChainTasksTest, RandomTriggersPassOverWhatMayNotFire) {
  const ArtifactID source = HoldWatched(1, Solman).ID;
  HoldWatched(2, Boombox).IsBlocked = true;
  HoldWatched(3, BigBang).IsCannotBeTriggered = true;
  Model().SetValue(EncounterValue::BudgeToken, 9);

  // Boombox is blocked and BigBang cannot be triggered, so neither may be picked. Solman acts once
  // and one budge is paid, 9 to 8.
  Run({Make<SolmanTask>(source, 1), Make<UniverseTask>(source), Make<SpendBudgeToTriggerRandomArtifactTask>(source)});
  EXPECT_THAT(TakeRecords<ArtifactName>(), ElementsAre(Solman));
  EXPECT_EQ(Counter(EncounterValue::BudgeToken), 8);

  // With a valid target besides the source, both tasks settle on Comet, giving it 3 experience in
  // all for one more budge.
  const ArtifactModel& target = HoldWatched(5, Comet);
  Run({Make<SolmanTask>(source, 3), Make<UniverseTask>(source)});
  EXPECT_THAT(TakeRecords<ArtifactName>(), ElementsAre(Comet, Comet));
  EXPECT_EQ(target.CurrentXP, 3);
  EXPECT_EQ(Counter(EncounterValue::BudgeToken), 7);
}

TEST_F(ArtifactChainTasksTest, ExperienceForNeighboursStaysAmongTheColumns) {
  for (const auto& [position, name] : {std::pair{1, Comet}, {4, Boombox}, {5, BigBang}, {6, DreamEye}, {7, Solman}}) {
    HoldWatched(position, name);
  }
  // The position doubles as the amount: 5 gives 5 to slots 4 and 6, and 6 gives 6 to slot 5 but
  // nothing to slot 7, which is no column.
  for (const int position : {1, 5, 6}) Run<UltraCoolantTask>(ArtifactAt(position).ID, position);
  EXPECT_EQ(ArtifactAt(4).CurrentXP, 5);
  EXPECT_EQ(ArtifactAt(5).CurrentXP, 6);
  EXPECT_EQ(ArtifactAt(6).CurrentXP, 5);
  EXPECT_EQ(ArtifactAt(7).CurrentXP, 0);
}

TEST_F(ArtifactChainTasksTest, RedSpiceOnlyPaysWhenItCanTakeTwoLevels) {
  ArtifactModel& neighbour = HoldWatched(1, Comet);
  neighbour.Level = 4;
  neighbour.CurrentXP = 6;
  const ArtifactID spice = HoldWatched(2, RedSpice, 3).ID;
  Model().SetValue(EncounterValue::GlobalMult, BigValue(2));

  // The first task takes Comet from level 4 to 2, clears its experience and turns 2 into 2 x 3 =
  // 6. Level 2 cannot lose two more, so the second pays nothing, and the third has no neighbour on
  // its left.
  Run({Make<RedSpiceTask>(spice), Make<RedSpiceTask>(spice), Make<RedSpiceTask>(neighbour.ID)});
  EXPECT_EQ(neighbour.Level, 2);
  EXPECT_EQ(neighbour.CurrentXP, 0);
  EXPECT_EQ(Model().GetBigDoubleValue(EncounterValue::GlobalMult), 6);
}

}  // namespace
}  // namespace Trovane
