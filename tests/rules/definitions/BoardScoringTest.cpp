/*
 * Plays whole scorings on a staged board and compares how far the counters moved with sums worked
 * out by hand. Stage builds the cells, fixes the starting counters and places artifacts, then
 * invaders; Throw forces the dice and scores them; Read gives a counter as a double. The table of
 * cases runs through one parameterized test, which notes the counters after staging, so its
 * numbers are gains and not totals. The tests at the end cover what a table row cannot express,
 * such as rearming, destruction and opened locks.
 */
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/MarkerTasks.h"
#include "rules/panels/DicePanel.h"
#include "support/EncounterFixture.h"

// Real cards on real boards, with the outcome worked out by hand.

namespace Trovane {
namespace {

using A = ArtifactName;
using E = EntityName;
using enum EncounterValue;

struct Case {
  const char* Name;
  /// With their positions. They are there before the invaders arrive.
  std::vector<std::pair<ArtifactName, int>> Artifacts;
  /// Each stands on the lowest free cell of the column of that face.
  std::vector<std::pair<EntityName, int>> Invaders;
  /// The dice of each scoring, one after the other.
  std::vector<std::vector<int>> Throws;
  /// How much each counter has gained. `CurrentScore` and `GlobalMult` gain nothing unless they are listed.
  std::map<EncounterValue, double> Gains;
  /// Runs before the first throw.
  TaskList Before;

  // Found by GoogleTest through the argument's type. PrintToStringParamName turns the output into
  // the test's name, so each case needs a unique name of letters, digits and underscores.
  friend void PrintTo(const Case& board, std::ostream* stream) { *stream << board.Name; }
};

class BoardScoringTest : public EncounterFixture {
 protected:
  // Gives every counter set here a known start. A gain of -2 for BudgeToken, for example, means
  // that both of the staged budges were spent.
  void Stage(const Case& board) {
    for (const Coord cell : Model().GridModel.GetAllCoords()) Model().GridModel.SetCoordBuilt(cell, true);
    Model().SetValue(GlobalMult, BigValue(1));
    Model().SetValue(HiveMindMult, 1);
    Model().SetValue(ActNumber, 1);
    Model().SetValue(BudgeToken, 2);
    Model().SetValue(Hearts, 3);
    for (const auto& [name, position] : board.Artifacts) Run<CreateArtifactTask>(name, position);
    // The next free row of each column. Invaders on faces 1, 1 and 2 get the cells (0, 0), (0, 1)
    // and (1, 0). A face outside the columns throws from at().
    std::array<int, ColumnCount> heights{};
    for (const auto& [name, face] : board.Invaders)
      Run<CreateEntityTask>(name, Coord{face - 1, heights.at(face - 1)++});
  }

  void Throw(const std::vector<int>& faces) {
    for (int index = 0; const int face : faces) {
      // Passing the face twice makes the roll come out as that face, whatever the random source
      // would give.
      Encounter.Tray().GetDiceAtIndex(index++).RollDice(Model().Random, face, face, false, false);
    }
    Settle();
    Run<ScoreDiceTask>(false);
  }

  double Read(EncounterValue counter) {
    // Counters hold values of different types. Going through BigValue lets a whole number and a
    // large score be compared in the same way.
    return std::visit([](const auto& value) { return BigValue(value).ToDouble(); }, Model().GetValue(counter));
  }
};

std::vector<Case> Cases() {
  const TaskPtr turnStart = Make<StartTurnTask>(true);
  // One task object shared by two of the cases below.
  const TaskPtr gainBudge = Make<GainBudgeTask>();
  // The sums are left unreduced to show their steps. In the first case the Migo and the Blob of
  // column 1 make 10 + 15, times two dice, and column 2 adds 10; the Migo in column 3 has no die
  // and gives nothing. With the MeteorShower over column 2, the Migo in column 5 scores 15 instead
  // of 10, because the pair acts before that column is reached. The BigBang scores 3 * 10, then 3
  // * 110, then 110: its bonus of 100 comes once, although the second throw is a triple too.
  return {
      {"DicePowerMultipliesAColumn",
       {},
       {{E::Migo, 1}, {E::Blob, 1}, {E::Migo, 2}, {E::Migo, 3}},
       {{1, 1, 2}},
       {{CurrentScore, 25 * 2 + 10}}},
      {"APairInItsOwnColumnActsAfterTheColumn",
       {{A::MeteorShower, 2}},
       {{E::Migo, 2}, {E::Migo, 5}},
       {{2, 2, 5}},
       {{CurrentScore, 10 * 2 + 15}}},
      {"APairElsewhereDoesNot",
       {{A::MeteorShower, 3}},
       {{E::Migo, 2}, {E::Migo, 5}},
       {{2, 2, 5}},
       {{CurrentScore, 30}}},
      {"ATripleIsAlsoAPairInAnyColumn",
       {{A::Comet, 1}, {A::Pyramid, 2}, {A::DreadKnot, 3}},
       {},
       {{6, 6, 6}},
       {{GlobalMult, 1 + 4}}},
      {"TheMonocleAndTheLensMakeEveryDieATriple",
       {{A::Pyramid, 1}, {A::Monocle, 7}, {A::BrokenLens, 8}},
       {},
       {{2, 3, 4}},
       {{GlobalMult, 3 * 4}}},
      {"ABigBangGoesOffOnce",
       {{A::BigBang, 1}},
       {{E::Migo, 1}},
       {{1, 1, 1}, {1, 1, 1}, {1}},
       {{CurrentScore, 30 + 330 + 110}}},
      {"AHaloLendsItsValueToItsNeighboursOnly",
       {{A::GoldenHalo, 2}, {A::Pyramid, 3}, {A::Comet, 4}},
       {},
       {{1, 1, 1}},
       {{GlobalMult, 5 + 1}}},
      {"TheBaitActsBeforeItsColumn", {{A::TheBait, 4}}, {{E::Migo, 4}, {E::Migo, 4}}, {{4}}, {{CurrentScore, 12 + 10}}},
      {"TheDecimatorNeedsTwoBudges", {{A::Decimator, 1}}, {}, {{1, 1}, {1, 1}}, {{GlobalMult, 30}, {BudgeToken, -2}}},
      {"RepeatsAddUp",
       {{A::KingMigo, 1}, {A::Commonwealth, 7}},
       {{E::Migo, 1}, {E::Shooter, 2}, {E::WarpedMigo, 3}},
       {{1, 2, 3}},
       {{CurrentScore, 40 + 60 + 20}, {GlobalMult, 2}}},
      {"AShooterRepeatsOnlyAtTheBottom", {}, {{E::Migo, 1}, {E::Shooter, 1}}, {{1}}, {{CurrentScore, 20}}},
      {"AMimicRepeatsTheNextInvaderOnly",
       {},
       {{E::Mimic, 1}, {E::Migo, 1}, {E::Blob, 2}},
       {{1, 2}},
       {{CurrentScore, 20 + 20 + 15}}},
      {"AParrotOverAnEmptyColumnWaits",
       {{A::RoboParrot, 1}},
       {{E::Migo, 2}, {E::Migo, 3}},
       {{1, 2, 3}},
       {{CurrentScore, 3 * 30 + 10}}},
      {"CreationBonusesStack",
       {{A::GlassTeeth, 1}},
       {{E::WarpedVengoid, 1}, {E::Migo, 2}},
       {{2}},
       {{CurrentScore, 10 + 15 + 35 / 2.0}}},
      {"AChargeIsPaidOnceAndSeenByTheValve",
       {{A::RedValve, 1}},
       {{E::Rocketeer, 1}},
       {{1}, {1}},
       {{CurrentScore, 30}, {GlobalMult, 2}, {BudgeToken, 1}}},
      {"AWarpedEchoPaysFirst",
       {},
       {{E::Broodmother, 1}, {E::WarpedEcho, 2}},
       {{1}, {1}, {1}, {1}, {1}},
       {{CurrentScore, 75}, {MiniDice, 4}}},
      {"APulsarSpendsItsShield",
       {{A::PineHead, 1}},
       {{E::Pulsar, 1}},
       {{1}, {1}},
       {{CurrentScore, 40}, {GlobalMult, 5.5}, {ShopRarity, 3}}},
      {"AnAppleNeedsAPair", {}, {{E::Apple, 1}}, {{1}, {1, 1}, {1, 1}}, {{CurrentScore, 30}, {MiniDice, 3}}},
      {"AOneShotInvaderFinishesItsPasses",
       {{A::XMutation, 1}, {A::CompostBin, 2}},
       {{E::VoidRift, 1}},
       {{1}, {1}},
       {{CurrentScore, 2 * 40}, {GlobalMult, 2 + 1}}},
      {"TheRattleDoublesADeath",
       {{A::Guillotine, 1}, {A::DeathRattle, 7}, {A::Antimatter, 2}},
       {{E::TimeAngel, 1}},
       {{6, 6}},
       {{ChronoToken, 4}}},
      {"NegativeInvadersCost",
       {},
       {{E::Coral, 1}, {E::Puppet, 2}},
       {{1, 2}, {1, 1, 2}, {1}},
       {{CurrentScore, -10 - 10 - 20}, {BudgeToken, -1}}},
      {"HivemindsShareTheirCount",
       {},
       {{E::Hivemind, 1}, {E::Hivemind, 1}},
       {{1}},
       {{CurrentScore, 60}, {GlobalMult, 1 + 1.5}}},
      {"AnAsteroidTriggersThePortal",
       {{A::HiddenPortal, 3}},
       {{E::Asteroid, 3}},
       {{3}},
       {{CurrentScore, 10}, {GlobalMult, 30}, {MiniDice, 6}}},
      {"ASlotPowerRunsWhileBudgesLast",
       {{A::Comet, 4}, {A::Quadruped, 7}},
       {},
       {{1, 1}, {1, 1}, {1, 1}},
       {{GlobalMult, 3}, {MiniDice, 12}, {BudgeToken, -2}}},
      {"TheDuoprismDoublesSlotTwo", {{A::Pyramid, 2}, {A::Duoprism, 7}}, {}, {{5, 5, 5}}, {{GlobalMult, 8}}},
      {"AConstellationRepeatsBothTwins",
       {{A::StellaMax, 14}},
       {{E::WarpedPulsar, 1}, {E::Migo, 1}},
       {{1}},
       {{CurrentScore, 4 * 20 + 10}, {GlobalMult, 0.5}}},
      {"TheArbiterDoublesTurnStarts",
       {{A::TrailPot, 1}, {A::SkyArbiter, 7}, {A::BlobusMajor, 14}},
       {{E::Blob, 1}},
       {},
       {{GlobalMult, 1}, {MiniDice, 4}},
       {turnStart}},
      {"MartiansFeedOnBothTokens",
       {},
       {{E::Martian, 1}},
       {{1}},
       {{CurrentScore, 45}},
       {gainBudge, Make<GainRerollTask>()}},
      {"AWarpedRusherDoublesGiftsAndPasses",
       {{A::RocketShip, 1}},
       {{E::WarpedRusher, 1}},
       {{1}},
       {{CurrentScore, 2 * (15 + 30)}},
       {gainBudge}},
      {"GemstonesCountUnspentTokens",
       {{A::Gemstone, 1}, {A::Antimatter, 2}},
       {{E::Migo, 1}},
       {{1}},
       {{CurrentScore, 10 + 3 * 30}, {GlobalMult, 3}},
       {Make<LeaveShopTask>(), Make<GainShopTokenTask>(3), Make<LeaveShopTask>()}},
      {"MaxRewardsEveryTriple", {{A::Max, 11}}, {}, {{2, 2, 2}, {2, 2}}, {{GlobalMult, 3}}},
  };
}

// The parameter is added in a class of its own, so the plain tests below can use the same helpers
// without one.
class BoardCaseTest : public BoardScoringTest, public testing::WithParamInterface<Case> {};

TEST_P(BoardCaseTest, GainsWhatWasWorkedOut) {
  const Case& board = GetParam();
  Stage(board);
  std::map<EncounterValue, double> expected = board.Gains;
  // insert leaves existing entries alone, so a listed gain stands and an unlisted score or
  // multiplier must not move. Other counters are checked only when a case lists them.
  expected.insert({{CurrentScore, 0}, {GlobalMult, 0}});
  // Turns the gains into final values. This must come after Stage, so that what placing the cards
  // changed is not counted, and before the tasks and throws whose effect is measured.
  for (auto& [counter, value] : expected) value += Read(counter);

  // Its gains count as well. The case of the Arbiter has no throws and gets everything from here.
  Run(board.Before);
  for (const auto& faces : board.Throws) Throw(faces);
  // A tolerance, since some gains are fractions, such as 35 / 2.0.
  for (const auto& [counter, value] : expected) EXPECT_NEAR(Read(counter), value, 1e-6) << NameOf(counter);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BoardCaseTest, testing::ValuesIn(Cases()), testing::PrintToStringParamName());

TEST_F(BoardScoringTest, AOncePerTurnArtifactIsRearmedByTheEndOfTheTurnAndLeavesNothingBehind) {
  // Counted before the artifact exists, to be compared once it has been destroyed.
  const std::size_t effectsBefore = Model().ActiveTriggerEffects.size();
  Stage({.Artifacts = {{A::GreyMatter, 1}}});
  // Leaves room for the three ends of turn below.
  Model().SetValue(TurnsRemaining, 9);
  // A reference into the model, so Used shows the current state at each check. It must not be read
  // after the artifact is destroyed at the end.
  const ArtifactModel& matter = Model().GetArtifact(A::GreyMatter);
  const TaskPtr levelUp = Make<LevelUpArtifactTask>(matter.ID);

  // Two level-ups within a turn give a single token, as the first one sets Used.
  Run({levelUp, levelUp});
  EXPECT_EQ(Read(ShopToken), 1);
  EXPECT_TRUE(matter.Used);
  // Ending two turns in a row does not store up two uses: the next pair of level-ups again gives
  // one token, 2 in all.
  Run({Make<ProcessEndTurnTask>(), Make<ProcessEndTurnTask>()});
  EXPECT_FALSE(matter.Used);
  Run({levelUp, levelUp});
  EXPECT_EQ(Read(ShopToken), 2);

  Run({Make<ProcessEndTurnTask>(), Make<DestroyArtifactTask>(matter.ID)});
  EXPECT_EQ(Model().ActiveTriggerEffects.size(), effectsBefore);
}

TEST_F(BoardScoringTest, AstralAstrofloraTakesBackAllThatItGave) {
  // A start other than 0 tells taking back what was given from resetting the counter.
  Model().SetValue(ShopRarity, 7);
  Run<CreateArtifactTask>(A::Astroflora, 1, /*isAstralArtifact=*/true);
  const ArtifactID flower = Model().GetArtifact(A::Astroflora).ID;
  Run<LevelUpArtifactTask>(flower);
  // 57 after one level-up. Destroying the artifact must take off the full 50, the part from the
  // level included.
  EXPECT_EQ(Read(ShopRarity), 7 + 10 + 2 * 20);
  Run<DestroyArtifactTask>(flower);
  EXPECT_EQ(Read(ShopRarity), 7);
}

TEST_F(BoardScoringTest, ATripleOpensOnlyTheLockAboveIt) {
  Stage({.Artifacts = {{A::Locked, 2}, {A::Locked2, 3}}});
  Throw({2, 2, 2});
  // Two dice are a pair and not a triple, so the lock in position 3 stays while the one in
  // position 2 is gone.
  Throw({3, 3});
  EXPECT_FALSE(Model().HasArtifact(A::Locked));
  EXPECT_TRUE(Model().HasArtifact(A::Locked2));
}

}  // namespace
}  // namespace Trovane
