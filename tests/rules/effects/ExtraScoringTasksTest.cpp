/*
 * Checks which invaders score outside the normal order, how often and in what sequence. Every
 * GainAttackScoreTask is watched by its ModelID, so ScoredBy returns one ID for each scoring, with
 * repeats, and clears the record for the next call. Where the order is random, a copy of the
 * generator replays the shuffles.
 */
#include "rules/core/RandomPicks.h"
#include "rules/effects/ExtraScoringTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "support/WatchingFixture.h"

namespace Trovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ExtraScoringTasksTest : public WatchingFixture {
 protected:
  /// Who scores, in order, with an entry for each repeat.
  template <class T, class... Arguments>
  std::vector<EntityID> ScoredBy(Arguments&&... arguments) {
    Run<T>(std::forward<Arguments>(arguments)...);
    return TakeRecords<EntityID>();
  }

  // Registered ahead of each test body, since ScoredBy would otherwise return an empty list
  // whatever happened.
  void SetUp() override { Watch<GainAttackScoreTask>(ArgKey::ModelID); }
};

TEST_F(ExtraScoringTasksTest, TheStrongestIsTheLowestAmongEquals) {
  EXPECT_THAT(ScoredBy<DarkTowerTask>(1), IsEmpty());
  EXPECT_THAT(ScoredBy<StowawayTask>(1), IsEmpty());

  Place({0, 0});
  Place({0, 1}, EntityName::Migo, 50);
  // Level at 50 with the invader at {0, 1}, it wins by standing in the lower row, although it was
  // placed later and further right.
  const EntityModel& strongest = Place({3, 0}, EntityName::Migo, 50);
  EXPECT_THAT(ScoredBy<DarkTowerTask>(1), ElementsAre(strongest.ID, strongest.ID));
  EXPECT_THAT(ScoredBy<StowawayTask>(5), ElementsAre(strongest.ID));
  EXPECT_EQ(strongest.AddedValue, 5);
}

TEST_F(ExtraScoringTasksTest, RandomScoringsKeepToTheirCandidates) {
  HoldWatched(1, ArtifactName::Pincushion, 2);
  HoldWatched(2, ArtifactName::RatPoison, 1);
  EntityModel& spitter = Place({0, 0}, EntityName::Spitter);
  // The spitter is alone, is no token and has no shield, so none of the three tasks has a
  // candidate.
  EXPECT_THAT(ScoredBy<PincushionTask>(), IsEmpty());
  EXPECT_THAT(ScoredBy<RatPoisonTask>(), IsEmpty());
  EXPECT_THAT(ScoredBy<SpitterTask>(spitter.ID), IsEmpty());

  EntityModel& token = Place({1, 0});
  token.Rarity = Rarity::Token;
  // The held value counts extra scorings: 1 gives two here, and the 2 of Pincushion gives three
  // below.
  EXPECT_THAT(ScoredBy<RatPoisonTask>(), ElementsAre(token.ID, token.ID));
  EXPECT_THAT(ScoredBy<SpitterTask>(spitter.ID), ElementsAre(token.ID));

  spitter.IsShielded = true;
  EXPECT_THAT(ScoredBy<WarpedShelledTask>(spitter.ID), ElementsAre(token.ID));
  EXPECT_TRUE(token.IsShielded);

  // Leaves the token as the one shielded invader. It takes the three scorings and has lost its
  // shield at the end.
  spitter.IsShielded = false;
  EXPECT_THAT(ScoredBy<PincushionTask>(), ElementsAre(token.ID, token.ID, token.ID));
  EXPECT_FALSE(token.IsShielded);
}

TEST_F(ExtraScoringTasksTest, EachPassOutsideAColumnIsShuffledAnew) {
  std::vector order{Place({0, 0}).ID, Place({2, 0}).ID, Place({3, 0}).ID};
  Place({1, 0});
  Random twin = Model().Random;
  std::vector<EntityID> expected;
  for (int pass = 0; pass < 3; ++pass) {
    // Shuffles the result of the previous pass, not the starting order. Beginning afresh each time
    // would give another sequence from the same draws.
    order = Randomize(order, twin);
    expected.insert(expected.end(), order.begin(), order.end());
  }
  // Seven scorings among three candidates need three passes, 9 entries cut to 7. The last pass is
  // still shuffled in full, so the generators match.
  expected.resize(7);

  EXPECT_EQ(ScoredBy<ScoreRandomInvadersOutsideColumnTask>(2, BigValue(7)), expected);
  EXPECT_EQ(Model().Random, twin);
}

TEST_F(ExtraScoringTasksTest, ScoringsEndWhenTheLastCandidateHasDied) {
  for (int x = 0; x < 3; ++x) {
    EntityModel& invader = Place({x, 0});
    invader.OnScoreTaskList = {Make<DestroyEntityTask>(invader.ID)};
  }
  const auto everyone = Grid().GetEntitiesOnGrid();
  // Column -1 excludes nobody. Each invader destroys itself on scoring, so the task must stop
  // after three of the ten scorings instead of drawing from an empty group.
  EXPECT_THAT(ScoredBy<ScoreRandomInvadersOutsideColumnTask>(-1, 10), testing::UnorderedElementsAreArray(everyone));
}

TEST_F(ExtraScoringTasksTest, ASwarmScoresOnceEachNearestFirst) {
  const EntityID actor = Place({1, 0}, EntityName::Swarmer).ID;
  const EntityID left = Place({0, 0}, EntityName::WarpedSwarmer).ID;
  const EntityID above = Place({1, 1}, EntityName::Swarmer).ID;
  const EntityID corner = Place({0, 1}, EntityName::Swarmer).ID;
  Place({2, 0});
  Place({3, 0}, EntityName::Swarmer);
  Place({2, 2}, EntityName::Swarmer);
  // Left and above touch the actor and come before the corner, which is two steps away. The plain
  // invader at {2, 0} cuts off {3, 0}, and {2, 2} touches the group just diagonally, which does
  // not connect. The actor itself does not score.
  EXPECT_THAT(ScoredBy<SwarmerTask>(actor), ElementsAre(left, above, corner));
}

TEST_F(ExtraScoringTasksTest, AnOculusSeesPastGapsAndInvaders) {
  const EntityID behind = Place({0, 0}).ID;
  EntityModel& oculus = Place({2, 0}, EntityName::Oculus);
  const EntityID near = Place({3, 0}).ID;
  const EntityID far = Place({5, 0}).ID;
  // Facing east at first, it passes over the gap at x 4 and is not stopped by the invader at x 3.
  // Turned west, it reaches x 0 across another gap.
  EXPECT_THAT(ScoredBy<OculusTask>(oculus.ID), ElementsAre(near, far));
  oculus.OculusDirection = Direction::W;
  EXPECT_THAT(ScoredBy<OculusTask>(oculus.ID), ElementsAre(behind));
}

}  // namespace
}  // namespace Trovane
