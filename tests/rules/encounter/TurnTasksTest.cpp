/*
 * Covers a turn from its start to its launch, and the buttons a player can press in between. The
 * Turn tests run StartTurnTask, RollDiceTask or RerollTask directly and read the dice, tokens,
 * score or save file. The Buttons tests go through the EncounterController instead, where a press
 * may be refused, and must settle the engine before the results of an accepted press can be read.
 * Both names stand for the same fixture.
 */
#include "base/Files.h"
#include "rules/core/saves/RunFile.h"
#include "rules/core/saves/SavePaths.h"
#include "rules/core/saves/TemporaryDataFolder.h"
#include "rules/definitions/EffectBuilder.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/panels/TipManager.h"
#include "support/TurnFixture.h"

namespace Trovane {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::Ne;
using Turn = TurnFixture;
using Buttons = TurnFixture;

TEST_F(Turn, IncomeReplacesUnspentTokensUnlessSkippedOrKeptByMoonBeam) {
  const auto tokensAfterStart = [this](bool skipsIncome) {
    // Every start begins with 2 unspent tokens, so the result tells replaced (3) from kept (2) and
    // from kept with income added.
    Model().SetValue(EncounterValue::ShopToken, 2);
    Run<StartTurnTask>(skipsIncome);
    return Counter(EncounterValue::ShopToken);
  };
  EXPECT_EQ(tokensAfterStart(false), 3);
  EXPECT_EQ(tokensAfterStart(true), 2);
  Hold(ArtifactName::MoonBeam, 7);
  DataManager::LoggerDataSO().RichMode = true;
  // MoonBeam keeps the 2 and an income of 5 joins them under RichMode. With MoneybagsMod the kept
  // 2 are all there is.
  EXPECT_EQ(tokensAfterStart(false), 7);
  Model().CurrentRunMods = {RunModName::MoneybagsMod};
  EXPECT_EQ(tokensAfterStart(false), 2);
}

TEST_F(Turn, EveryTurnStartPutsTheRunOnTheDisk) {
  // The folder has to outlive the loop below, since the turn starts write their saves and
  // savedRound reads them back during that time.
  const TemporaryDataFolder data;
  DataManager::LoggerDataSO().IsTutorialComplete = true;
  const auto savedRound = [] {
    // The round is read from the file and decoded, not taken from the live model, so a turn start
    // that failed to write would show up here.
    const auto bytes = ReadFile(SaveManager::GetSaveProfilePath(0) / SaveManager::EncounterModelsSaveName);
    const SavedRuns runs = DecodeRunFile(bytes.value_or(""));
    return runs[SavePoint::Continuous]->GetIntValue(EncounterValue::RoundNumber);
  };
  for (const int round : {1, 2, 3}) {
    SetTribute(2, round);
    Run<StartTurnTask>(false);
    EXPECT_EQ(savedRound(), round) << "A kill in any tribute must resume at its latest turn start";
  }
}

TEST_F(Turn, ArtifactsDecideWhichDiceRoll) {
  Hold(ArtifactName::HydraHead, 7);
  Run<StartTurnTask>(false);
  // A face of 0 marks a die that did not roll. HydraHead alone rolls the first three; with Kraken
  // and Phantom added the third stays out and the last two join.
  EXPECT_THAT(Faces(), ElementsAre(Gt(0), Gt(0), Gt(0), 0, 0));
  Hold(ArtifactName::Kraken, 10);
  Hold(ArtifactName::Phantom, 12);
  Run<StartTurnTask>(false);
  EXPECT_THAT(Faces(), ElementsAre(Gt(0), Gt(0), 0, Gt(0), Gt(0)));
}

TEST_F(Turn, MagnetsClearTheirColumnsButLeaveAFrozenDie) {
  Hold(ArtifactName::ExoMagnet, 3);
  Hold(ArtifactName::MassRelay, 1);
  SetDice({3});
  // The frozen die already shows 3, the face that ExoMagnet's slot keeps off the others. It must
  // survive the rolls, while the open dice show neither 3 nor 1.
  Die(0).SetLockedIn(true);
  int starDice = 0;
  for (int roll = 0; roll < 20; ++roll) {
    Run<RollDiceTask>(3, true);
    EXPECT_THAT(Faces(), ElementsAre(3, Ne(3), Ne(3), 0, 0));
    EXPECT_THAT(Faces(), Each(Ne(1)));
    starDice += Encounter.Tray().GetAmountOfStarDice();
  }
  // Star dice come up by chance, so they are summed over the twenty rolls and the test asks for
  // just one.
  EXPECT_GT(starDice, 0);
}

TEST_F(Turn, OnlyTheFirstRollCracksTheDice) {
  Hold(ArtifactName::Roxy, 11);
  Run<StartTurnTask>(false);
  EXPECT_TRUE(Die(0).IsCracked());
  Run<RerollTask>();
  EXPECT_FALSE(Die(0).IsCracked());
}

TEST_F(Turn, TheBeastAndTheAutorollerEachRepeatEveryDieAndLaunch) {
  // An attacker of strength 1 in every column makes the score independent of the faces rolled:
  // three dice score 3 a pass. The normal pass and the two repeats give 9.
  for (int x = 0; x < ColumnCount; ++x) StandWithAttack(1, {x, 0});
  Model().IsBeastMode = true;
  Model().CurrentRunMods = {RunModName::AutorollerMod};
  Run<StartTurnTask>(false);
  EXPECT_EQ(Score(EncounterValue::TotalScore), 3 * 3);
  // No button was pressed, so reaching the draft shows that the launch happened by itself.
  EXPECT_EQ(Encounter.CurrentPhase(), Phase::Draft);
}

TEST_F(Turn, RandomEchoesFillEachOpenFaceTwiceAndThenStop) {
  Model().CurrentRunMods = {RunModName::CrampedGridMod};
  // Ten attempts produce eight echoes, two for each face from 2 to 5. The last two attempts find
  // no room and must end quietly.
  Run(TaskList(10, Make<SpawnEchoDiceInRandomColumnTask>()));
  EXPECT_THAT(Model().PhantomDices, testing::UnorderedElementsAre(2, 2, 3, 3, 4, 4, 5, 5));
}

TEST_F(Buttons, ALaunchNeedsThePlayerPhaseAnIdleEngineAndNoLock) {
  Engine().AddTriggerEffect(After<ProcessEndTurnTask>().Run(Note("launch")));
  Encounter.IsTutorialLaunchLocked = true;
  Encounter.OnPressScoreButton();
  // The check comes before any settling: a refused press must not even start a task.
  EXPECT_FALSE(Engine().IsBusy());

  Encounter.IsTutorialLaunchLocked = false;
  Encounter.OnPressScoreButton();
  // This second press arrives while the first launch is still running and is ignored, so one note
  // is expected in the end.
  Encounter.OnPressScoreButton();
  Settle();
  Encounter.OnPressScoreButton();  // The shop is open.
  Settle();
  EXPECT_THAT(TakeNotes(), ElementsAre("launch"));
}

TEST_F(Buttons, ABudgeIsRefundedByTheUndoAndByAReroll) {
  Model().SetValue(EncounterValue::BudgeToken, 1);
  Model().SetValue(EncounterValue::ChronoToken, 1);
  SetDice({3, 3, 3});
  // With no budge to undo, the button offers the budge arrows. After a budge the same button takes
  // it back, as the first turn of the loop shows.
  Encounter.OnPressBudgeButton();
  EXPECT_TRUE(Die(0).IsBudgeUpShown());

  for (const auto press : {&EncounterController::OnPressBudgeButton, &EncounterController::OnPressRerollButton}) {
    ASSERT_TRUE(Die(0).BudgeUp());
    Settle();
    (Encounter.*press)();
    // The face is read before settling, so the budge is taken back at the moment of the press,
    // ahead of any new roll.
    EXPECT_EQ(Die(0).Value(), 3);
    Settle();
    // The refunded token also pays for the budge in the next turn of the loop.
    EXPECT_EQ(Counter(EncounterValue::BudgeToken), 1);
    EXPECT_FALSE(Encounter.CanUndoBudge());
  }
  EXPECT_EQ(Counter(EncounterValue::ChronoToken), 0);
}

TEST_F(Buttons, ARerollOfFrozenDiceIsRefusedOnce) {
  Model().SetValue(EncounterValue::ChronoToken, 1);
  SetDice({3});
  Die(0).SetLockedIn(true);
  Encounter.OnPressRerollButton();
  Settle();
  EXPECT_EQ(Counter(EncounterValue::ChronoToken), 1);
  EXPECT_EQ(Encounter.Tips().CurrentTip(), TipName::TipRerollFrozen);

  // The refusal is a warning given once. The same press now goes through and spends the token,
  // although the die is still frozen.
  Encounter.OnPressRerollButton();
  Settle();
  EXPECT_EQ(Counter(EncounterValue::ChronoToken), 0);
}

}  // namespace
}  // namespace Trovane
