#pragma once

#include <memory>

#include "base/Scheduler.h"
#include "base/Signal.h"
#include "rules/core/EncounterModel.h"
#include "rules/core/Phase.h"
#include "rules/encounter/Presenters.h"
#include "rules/encounter/RunExit.h"
#include "rules/encounter/Watchdog.h"
#include "rules/engine/EngineHost.h"
#include "rules/engine/PreviewController.h"
#include "rules/engine/SelectionController.h"
#include "rules/engine/TaskEngine.h"

namespace Trovane {

class ConstellationController;
class DicePanel;
class DraftPanel;
class FinalBossDraft;
class FinalBossPanel;
struct Panels;
class PilotPanel;
class ResultPanel;
class SpecialRewardPanel;
class TipManager;
class VictoryPanel;

/// One run in progress. It owns the model, the engine and the panels, and guards what the buttons may do.
/// The turn loop itself is a chain of tasks that queue one another.
class EncounterController final : public EngineHost {
 public:
  /// Takes up the saved run if there is one, and otherwise a new run of the current choice.
  explicit EncounterController(Scheduler& scheduler);
  EncounterController(Scheduler& scheduler, EncounterModel model);
  /// Saves the game, once the run has come to rest for the first time.
  ~EncounterController() override;

  /// Sets the run going from the next frame. Attach the presenters first.
  void Begin();

  EncounterModel& Model() { return _model; }
  const EncounterModel& Model() const { return _model; }
  TaskEngine& Engine() { return _engine; }
  RoutineScope& Routines() override { return _routines; }
  SelectionController& Selection() override { return _selection; }
  PreviewController& Preview() override { return _preview; }

  // The panels. Each has its header in rules/panels/.
  DicePanel& Tray() const;
  PilotPanel& Pilot() const;
  DraftPanel& Draft() const;
  SpecialRewardPanel& Rewards() const;
  ResultPanel& Result() const;
  VictoryPanel& Victory() const;
  FinalBossDraft& BossDraft() const;
  FinalBossPanel& BossPanel() const;
  ConstellationController& Constellations() const;
  TipManager& Tips() const;

  Phase CurrentPhase() const override { return _phase; }
  /// Announces the phase even when it has not changed.
  void SetPhase(Phase phase);
  bool IsPlayerPhase() const { return _phase == Phase::Player; }
  bool IsScoringPhase() const { return _phase == Phase::Scoring; }
  /// The dice may be launched, once the engine is idle. Only in the player's turn: the launch button is put away in
  /// every other phase, and so the launch key must not launch from the shop or a reward screen either.
  bool IsLaunchReady() const { return IsPlayerPhase() && !IsTutorialLaunchLocked; }

  int GetCurrentTribute() const;
  BigValue GetTributeRequirement(int tribute) const;

  /// Queues the payment, if the run can afford it. The counter drops only when that task runs. Only whole counters
  /// are ever paid for, so the big numbers have no form of this.
  bool TrySpendValue(EncounterValue counter, int amount);
  bool CanUndoBudge() const { return _canUndoBudge; }
  void SetCanUndoBudge(bool canUndo);
  /// Returns the paced waits to the speed that the player has chosen.
  void ResetSpeedUp();

  void StartWaitForInfinite() override { _watchdog.Start(); }
  void StopWaitForInfinite() override { _watchdog.Stop(); }
  bool IsStopOffered() const { return _watchdog.IsStopOffered(); }

  // The buttons. Each checks its own guards, so it may be pressed at any time.

  /// Launches the dice.
  void OnPressScoreButton();
  /// Puts the budge buttons away.
  void OnPressCancelButton();
  /// Offers the budge buttons, or undoes this turn's budges if there are any.
  void OnPressBudgeButton();
  void OnPressRerollButton();
  /// Cuts the scoring in progress short.
  void OnPressStopButton();

  /// Records a won run, and then goes on in endless mode or ends it.
  void RequestVictoryAction(bool enterEndless);
  bool IsHandlingVictoryAction() const { return _isHandlingVictoryAction; }
  /// Counts the run's first win towards asking for a store review.
  void RequestVictoryReview();
  /// Books a finished run, won or lost, forgets its save points and leaves the encounter.
  void EndRun(RunExit exit = RunExit::CharacterSelection);
  /// Halts the run first: playing on, it could reach a save point and come back. The caller leaves the scene.
  void AbandonRun();
  /// The tutorial's turns are scripted, so they are not played again.
  bool CanRestartTurn() const;

  /// The scripted turn of the tutorial that is running: 1 or 2, or 0 for none.
  int TutorialRiggedTurn = 0;
  bool IsTutorialLaunchLocked = false;
  /// Whether the dice have had the beast's repeat since the last launch.
  bool GaveBeastRepeat = false;

  Presenters Show;
  Signal<Phase> OnPhaseChanged;

 private:
  EncounterController& Controller() override { return *this; }
  SelectionPresenter& SelectionView() override { return *Show.Selection; }
  SoundPresenter& Sound() override { return *Show.Sound; }
  void OnQueueEmptied() override;
  void OnEngineCrashed() override;

  void UndoBudges();
  bool TryReroll();
  Routine EnterEndlessMode();
  void RecordVictoryOnce();
  bool IsVictoryRecorded() const { return _model.IsVictoryRecorded || _model.IsEndlessMode; }

  EncounterModel _model;
  TaskEngine _engine{*this, _model};
  PreviewController _preview{_engine};
  SelectionController _selection{_engine};
  Watchdog _watchdog{*this};
  Phase _phase = Phase::None;
  bool _isResumed = false;
  bool _canUndoBudge = false;
  bool _readyToBeSaved = false;
  bool _isHandlingVictoryAction = false;
  bool _reviewWinRecorded = false;
  std::unique_ptr<Panels> _panels;
  RoutineScope _routines;  // Last, so that every routine ends while all that it touches still lives.
};

}  // namespace Trovane
