#include "rules/panels/ResultPanel.h"

#include <utility>

#include "rules/core/DataManager.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/DraftTasks.h"
#include "rules/encounter/EncounterController.h"
#include "rules/encounter/PlatformPresenter.h"
#include "rules/encounter/TributeTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/panels/PilotPanel.h"
#include "rules/panels/TipManager.h"
#include "rules/panels/VictoryPanel.h"

namespace Trovane {
namespace {

using enum EncounterValue;

constexpr float SkippedSimSpeed = 0.1F;
/// At the faster game speeds the opening caption is left out.
constexpr float SimSpeedForCaption = 0.5F;
constexpr double ShortVerdictDelay = 0.5;
constexpr float VerdictTipDelay = 1;
constexpr int HiveUnlockRarity = 200;
/// The last tribute of each act is the pilot's.
constexpr int TributesPerAct = 3;

}  // namespace

BigValue ResultPanel::GetNextTarget() const {
  const EncounterModel& model = Encounter().Model();
  // The final boss stands for the last two tributes of its act.
  const bool isFinalBossNext = model.IsFinalBossNext();
  const int next = Encounter().GetCurrentTribute() + (isFinalBossNext ? 2 : 1);
  BigValue target = Encounter().GetTributeRequirement(next);
  // A pilot raises the target of its tribute as it arrives, and the player should read the target that they will meet.
  if (!isFinalBossNext && next % TributesPerAct == 0 && !model.PilotOrder.empty()) {
    target *= BigValue(PilotPanel::TargetFactorOnArrival(model.GetCurrentPilot()));
  }
  return target;
}

void ResultPanel::Hide(bool isInstant) {
  // The way on leaves with the panel at once, so that a press during its slide cannot reopen what is being left.
  _screen = ResultScreen::None;
  ABottomPanel::Hide(isInstant);
}

void ResultPanel::ShowScreen(ResultScreen screen) {
  _screen = screen;
  View().OnScreenShown(screen);
}

void ResultPanel::Begin(ResultScreen screen) {
  Encounter().SetPhase(Phase::Simulation);
  _isEndingScene = false;
  ShowScreen(screen);
}

void ResultPanel::StartSim() {
  _isSkipped = false;
  _simSpeed = 1 - 0.23F * static_cast<float>(DataManager::LoggerDataSO().GameSpeed);
  Begin(ResultScreen::Sim);
  Encounter().Routines().Start(RunSim());
}

void ResultPanel::StartOTKO() {
  Begin(ResultScreen::OTK);
  Encounter().Routines().Start(RunOTKO());
}

void ResultPanel::OnPressSkipButton() {
  _isSkipped = true;
  _simSpeed = SkippedSimSpeed;
}

Routine ResultPanel::RunSim() {
  const EncounterModel& model = Encounter().Model();
  const Battle battle(model.GetBigDoubleValue(TotalScore), model.GetBigDoubleValue(TargetTributeScore),
                      Encounter().GetCurrentTribute());
  if (DataManager::LoggerDataSO().SkipAnimations) {
    co_await WaitForSeconds(ShortVerdictDelay);
  } else {
    co_await PlayBack(battle);
  }
  co_await FinishSim(battle.IsVictory());
}

Routine ResultPanel::PlayBack(Battle battle) {
  View().RunGlitchTransition();
  if (_simSpeed >= SimSpeedForCaption) {
    View().SetTimesOutShown(true);
    co_await WaitForSeconds(2 * _simSpeed);
    View().SetTimesOutShown(false);
    View().RunGlitchTransition();
  }
  co_await WaitForSeconds(0.1F * _simSpeed);
  co_await Encounter().Engine().WaitUntilIdle();  // What skipped turns set off draws before the swarm does.

  View().OnBattleReady(battle);
  if (_isSkipped) {
    View().RunGlitchTransition();
    View().HidePlanet();
    co_await WaitForSeconds(ShortVerdictDelay);
  } else {
    battle.Spawn(Encounter().Model().Random);
    co_await View().PlayBattle(std::move(battle));
  }
}

// The run's own commander, which a resumed run keeps whatever the menus hold.
Routine ResultPanel::RunOTKO() {
  co_await View().PlayKnockout(Encounter().Model().Choice.CurrentCommander);
  co_await FinishSim(true);
}

Routine ResultPanel::FinishSim(bool isVictory) {
  // The verdict waits until the engine is idle, on every path here and not only after the playback, so that what the
  // turn's end queued (such as what skipped turns set off) has run and drawn before the tribute is judged.
  co_await Encounter().Engine().WaitUntilIdle();
  const EncounterModel& model = Encounter().Model();
  if (isVictory && model.IsPilotTribute()) RecordDefeatedPilot();
  if (model.GetBigDoubleValue(TotalScore) >= model.GetBigDoubleValue(TargetTributeScore)) {
    WinTribute();
  } else {
    MissTribute();
  }
}

void ResultPanel::RecordDefeatedPilot() {
  EncounterModel& model = Encounter().Model();
  const PilotName pilot = model.GetCurrentPilot();
  ++model.PilotsDefeatedCount;
  model.DefeatedPilots.push_back(pilot);
  if (pilot == PilotName::Xenn) DataManager::LoggerDataSO().GetAchievement(AchievementName::EclipseUnlocked);
  if (pilot == PilotName::Kaia) DataManager::LoggerDataSO().GetAchievement(AchievementName::ShamblerUnlocked);
}

void ResultPanel::WinTribute() {
  const EncounterModel& model = Encounter().Model();
  Encounter().Show.Platform->TributeWon(model);
  if (!model.IsFinalTribute() && !model.IsTrueFinalTribute()) {
    ShowScreen(ResultScreen::Green);
    return;
  }

  Encounter().Show.Platform->RunFinished(model, true);
  Encounter().SetPhase(Phase::Victory);
  ShowScreen(ResultScreen::Victory);
  if (!model.IsTrueFinalTribute() && model.GetIntValue(ShopRarity) >= HiveUnlockRarity &&
      ContentGetter::IsCommanderVisible(CommanderName::Hive)) {
    DataManager::LoggerDataSO().GetAchievement(AchievementName::HiveUnlocked);
  }
}

void ResultPanel::MissTribute() {
  const EncounterModel& model = Encounter().Model();
  Encounter().Engine().Queue<EncounterValueOperationTask>(Hearts, Operation::Subtract, 1);
  if (model.GetIntValue(Hearts) > 1 || model.CanCheatDeath()) {
    ShowScreen(ResultScreen::Red);
    Encounter().Tips().TipOnce(TipName::TipHeart, VerdictTipDelay);
    return;
  }

  Encounter().SetPhase(Phase::GameOver);
  Encounter().Show.Platform->RunFinished(model, false);
  Encounter().Tips().TipOnce(TipName::TipGameOver, VerdictTipDelay);
  ShowScreen(ResultScreen::GameOver);
}

// A press that arrives once its screen has gone belongs to what was shown before: each way on is taken only from its
// own screen, and only once.
bool ResultPanel::TryLeave(ResultScreen screen) {
  if (_screen != screen || std::exchange(_isEndingScene, true)) return false;
  _areTurnsSkipped = false;
  return true;
}

void ResultPanel::OnPressProceedButton() {
  switch (_screen) {
    case ResultScreen::Green: OnPressGreenScreenProceedButton(); break;
    case ResultScreen::Red: OnPressRedScreenProceedButton(); break;
    case ResultScreen::GameOver: OnPressReturnToMenuButton(false); break;
    case ResultScreen::Victory: OnPressShowVictoryPanel(); break;
    default: break;
  }
}

void ResultPanel::OnPressGreenScreenProceedButton() {
  if (TryLeave(ResultScreen::Green)) Encounter().Engine().Queue<SetupNewTributeTask>(false);
}

void ResultPanel::OnPressRedScreenProceedButton() {
  if (!TryLeave(ResultScreen::Red)) return;
  Encounter().Engine().Queue<EncounterValueOperationTask>(TurnsRemaining, Operation::Subtract, 1);
  Encounter().Engine().Queue<DraftPhaseTask>();
}

void ResultPanel::OnPressReturnToMenuButton(bool isVictory) {
  if (isVictory) {
    Encounter().RequestVictoryAction(false);
  } else if (!Encounter().IsHandlingVictoryAction() && TryLeave(ResultScreen::GameOver)) {
    Encounter().EndRun();
  }
}

void ResultPanel::OnPressShowVictoryPanel() {
  EncounterController& encounter = Encounter();
  // A press that comes as the run is being left, or as endless mode is being set up, must not open the panel over it.
  const bool isMovingOn =
      encounter.IsHandlingVictoryAction() || encounter.EncounterEnded || encounter.Engine().IsBusy();
  if (_screen != ResultScreen::Victory || isMovingOn) return;
  // The turns given up for the last tribute are not those of the endless tribute that may follow.
  _areTurnsSkipped = false;
  encounter.Victory().ShowPanel();
  encounter.RequestVictoryReview();
}

void ResultPanel::OnPressEndlessModeButton() { Encounter().RequestVictoryAction(true); }

}  // namespace Trovane
