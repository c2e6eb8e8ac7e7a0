/*
 * Tests how a launch turns dice into a score: the dice pick columns, the invaders there add their
 * attack to the current score, and the end of the launch multiplies that by the global multiplier
 * and banks it in the total. Most tests place invaders, launch a few chosen faces and read the
 * counters afterwards; others run a single task to look at one step. Where order or number
 * matters, effects leave notes that are compared as a list.
 */
#include "rules/definitions/EffectBuilder.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "support/TurnFixture.h"

namespace Trovane {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;

class Scoring : public TurnFixture {
 protected:
  void Launch(std::initializer_list<int> faces) {
    SetDice(faces);
    Run<ProcessEndTurnTask>();
  }
};

TEST_F(Scoring, ALaunchScoresEachColumnAtItsDicePowerAndBanksTheProduct) {
  // Coordinates count from 0 and faces from 1, so this invader stands in the column of face 2.
  EntityModel& low = StandWithAttack(10, {1, 0});
  StandWithAttack(1, {1, 1}).OnScoreTaskList = {Make<GainGlobalMultTask>(1)};
  StandWithAttack(100, {4, 0});
  StandWithAttack(1000, {0, 0});

  Launch({5, 2, 2, Dice::StarFace});

  EXPECT_THAT(Logged.Infos, Contains("Scoring Base Dice: [5, 2, 2, 7]"));
  // Column 2 has two dice and attacks of 10 and 1, which makes 22; column 5 adds 100. The 1000 in
  // column 1 stays out because no die shows a 1, and the star die adds to no column. The effect
  // raises the multiplier to 2 once, despite the two dice, so 122 * 2 = 244 is banked.
  EXPECT_EQ(Score(EncounterValue::TotalScore), (11 * 2 + 100) * 2);
  EXPECT_EQ(Score(EncounterValue::CurrentScore), 0);
  EXPECT_EQ(Score(EncounterValue::GlobalMult), 1);
  // The best turn is the sum before the multiplier, 122 and not 244.
  EXPECT_EQ(Model().BestTurnScore, 122);
  EXPECT_EQ(low.AttackGainedLastTurn, 20);
  EXPECT_EQ(low.AttackGainedThisTurn, 0);
  EXPECT_THAT(Model().AtkPerCol, Each(0));
  EXPECT_THAT(Faces(), Each(0));
  EXPECT_EQ(Counter(EncounterValue::TurnsRemaining), 3);
  EXPECT_EQ(Encounter.CurrentPhase(), Phase::Draft);
}

TEST_F(Scoring, TheMomentsOfALaunchComeInOrder) {
  StandWithAttack(1, {0, 0}).OnScoreTaskList = {Note("invader")};
  // A built tile without an invader, so the column has an empty tile to score as well.
  Grid().SetCoordBuilt({0, 1}, true);
  Model().SetValue(EncounterValue::MiniDice, 1);
  Hold(ArtifactName::BlobCutter, 7);
  Model().CurrentRunMods = {RunModName::CrampedGridMod};  // Together they keep the mini die off the first column.
  Engine().AddTriggerEffect(After<ScoreEmptyTileTask>().Run(Note("tile")));
  Engine().AddTriggerEffect(During<ScoreColumnTask>().Run(Note("column")));
  Engine().AddTriggerEffect(During<ProcessEndTurnTask>().Run(Note("launch")));
  When(Trigger::RollMiniDice, Note("mini"));
  When(Trigger::EndScoring, Note("end"));

  Launch({1});
  // The column's note follows those of its contents. The mini die then scores another column,
  // which holds no invader, hence the second "column" without an "invader".
  EXPECT_THAT(TakeNotes(), ElementsAre("invader", "tile", "column", "mini", "column", "launch", "end"));
}

TEST_F(Scoring, ABlockHoldsAndAShockCancelsOneScoring) {
  StandWithAttack(100, {0, 0}).IsBlocked = true;
  StandWithAttack(1, {0, 1}).IsShocked = true;
  Launch({1});
  EXPECT_EQ(Score(EncounterValue::TotalScore), 0);
  Launch({1});
  // The first launch used up the shock, so the attack of 1 now counts, while the blocked 100 still
  // does not.
  EXPECT_EQ(Score(EncounterValue::TotalScore), 1);
}

TEST_F(Scoring, RepeatsShareOneShieldBonusOneCostAndOneDraw) {
  EntityModel& invader = StandWithAttack(5, {0, 0});
  invader.IsShielded = true;
  invader.OnScoreCostTaskList = {Note("cost")};
  invader.OnScoreTaskList = {Note("effect")};
  Hold(ArtifactName::BlitzArmor, 7);
  Random afterOneDraw = Model().Random;
  afterOneDraw.NextDouble();

  // Two repeats make three scorings: 3 * 5 = 15 and three effects. The cost is paid once, and the
  // shield raises the multiplier once, from 1 to 1.5.
  Run<ScoreEntityTask>(invader.ID, 2);

  EXPECT_THAT(TakeNotes(), ElementsAre("cost", "effect", "effect", "effect"));
  EXPECT_EQ(Score(EncounterValue::CurrentScore), 15);
  EXPECT_EQ(Score(EncounterValue::GlobalMult), 1.5);
  EXPECT_FALSE(invader.IsShielded);
  EXPECT_EQ(Model().Random, afterOneDraw);
}

TEST_F(Scoring, MiniDiceGoInBatchesOfThreeAndLeaveTheHoney) {
  // With an attack of 1 in each column the score equals the number of dice, wherever they land.
  // Seven dice go as 3, 3 and 1, which makes three batches.
  for (int x = 0; x < ColumnCount; ++x) StandWithAttack(1, {x, 0});
  Model().HoneySlots.fill(true);
  Model().SetValue(EncounterValue::MiniDice, 7);
  Engine().AddTriggerEffect(After<ScoreDiceTask>().Run(Note("batch")));

  Run<ProcessMiniDiceTask>();

  EXPECT_EQ(TakeNotes().size(), 3U);
  EXPECT_EQ(Score(EncounterValue::CurrentScore), 7);
  EXPECT_THAT(Model().HoneySlots, Each(true));
}

TEST_F(Scoring, PhantomRepeatsTheFirstTwoDiceInTheNextTurn) {
  Hold(ArtifactName::Phantom, 10);
  StandWithAttack(1, {3, 0});
  Launch({4, 4});
  EXPECT_THAT(Model().PhantomDices, ElementsAre(4, 4));
  Launch({1, 2});
  // Both fours of the first launch give 2. In the second launch they score again as phantom dice
  // for another 2, although neither 1 nor 2 hits the invader. The new dice then replace the old
  // phantoms.
  EXPECT_EQ(Score(EncounterValue::TotalScore), 4);
  EXPECT_THAT(Model().PhantomDices, ElementsAre(1, 2));
}

TEST_F(Scoring, ATurnStopsAtInfinity) {
  // The product would be -10^1800, on top of a total that is already infinite.
  Model().SetValue(EncounterValue::CurrentScore, -BigValue::Pow10(900));
  Model().SetValue(EncounterValue::GlobalMult, BigValue::Pow10(900));
  Model().SetValue(EncounterValue::TotalScore, BigValue::Infinity());
  Launch({1});
  EXPECT_EQ(Score(EncounterValue::TotalScore), 0);
}

TEST_F(Scoring, TheLastTurnGoesToTheVerdict) {
  Model().SetValue(EncounterValue::TurnsRemaining, 1);
  StandWithAttack(1000, {0, 0});
  Launch({1});
  EXPECT_EQ(Encounter.CurrentPhase(), Phase::Simulation);
  // The counter stays at 1, since the verdict follows instead of another turn.
  EXPECT_EQ(Counter(EncounterValue::TurnsRemaining), 1);
}

TEST_F(Scoring, ABossHeartDoublesTheTargetAndSparesTheTurnExceptTheLast) {
  Model().IsFinalBoss = true;
  Model().SetValue(EncounterValue::FinalBossHP, 2);
  Model().SetValue(EncounterValue::TurnsRemaining, 2);
  StandWithAttack(2000, {0, 0});

  // Takes the first of two hearts: the total goes back to 0, the target doubles to 2000 and the
  // turn is given back.
  Launch({1});
  EXPECT_EQ(Score(EncounterValue::TotalScore), 0);
  EXPECT_EQ(Score(EncounterValue::TargetTributeScore), 2000);
  EXPECT_EQ(Counter(EncounterValue::TurnsRemaining), 2);
  EXPECT_EQ(Encounter.CurrentPhase(), Phase::FinalBossDraft);

  // A score of 2000 just meets the doubled target. With the last heart gone the total is kept and
  // the turn is spent.
  Launch({1});
  EXPECT_EQ(Counter(EncounterValue::FinalBossHP), 0);
  EXPECT_EQ(Score(EncounterValue::TotalScore), 2000);
  EXPECT_EQ(Counter(EncounterValue::TurnsRemaining), 1);
}

TEST_F(Scoring, TheStopButtonComesAfterHalfAMinuteAndEndsAnEndlessCombo) {
  // Each mini die earns another one, so the combo would not end by itself.
  When(Trigger::RollMiniDice, Make<GainMiniDiceTask>(1));
  Model().SetValue(EncounterValue::MiniDice, 1);
  SetDice({1});
  const double launchTime = Clock.Time();
  // Presses the button instead of using Launch, which runs the turn to its end and so would not
  // come back.
  Encounter.OnPressScoreButton();
  // Pressed before it is offered, the stop button does nothing.
  Encounter.OnPressStopButton();
  EXPECT_FALSE(Engine().IsStopped());

  while (!Encounter.IsStopOffered() && Clock.Time() < launchTime + 60) Clock.RunFrame();
  // Accepts 29.9 to 31.1 seconds. The loop above gives up after 60, so a button that is never
  // offered fails here instead of hanging.
  EXPECT_NEAR(Clock.Time() - launchTime, 30.5, 0.6);
  Encounter.OnPressStopButton();
  Settle();
  EXPECT_EQ(Counter(EncounterValue::MiniDice), 0);
  EXPECT_EQ(Encounter.CurrentPhase(), Phase::Draft);
}

}  // namespace
}  // namespace Trovane
