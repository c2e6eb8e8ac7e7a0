#pragma once

#include "base/BigValue.h"
#include "base/Enum.h"
#include "base/Routine.h"
#include "rules/core/CommanderName.h"
#include "rules/panels/Battle.h"
#include "rules/panels/Panel.h"

namespace Trovane {

/// The playback or the knockout, and then one of four outcomes: green for a won tribute, red for a lost heart.
TROVANE_ENUM(ResultScreen, None, Sim, OTK, Green, Red, GameOver, Victory)

class ResultPanelPresenter : public BottomPanelPresenter {
 public:
  /// `Sim` and `OTK` first clear whatever was there.
  virtual void OnScreenShown(ResultScreen /*screen*/) {}
  virtual void RunGlitchTransition() {}
  virtual void SetTimesOutShown(bool /*isShown*/) {}
  /// Shows the planet and both counters.
  virtual void OnBattleReady(const Battle& /*battle*/) {}
  /// The player skipped before the swarm came.
  virtual void HidePlanet() {}
  /// From the swarm's arrival to the end of the fight. It heeds the panel's `SimSpeed` and `IsSkipped` as it goes.
  virtual Routine PlayBattle(Battle /*battle*/) { return {}; }
  virtual Routine PlayKnockout(CommanderName /*commander*/) { return {}; }
};

/// Closes a tribute: plays its result back, gives the verdict, and ends a lost run.
class ResultPanel final : public ABottomPanel<ResultPanelPresenter> {
 public:
  using ABottomPanel::ABottomPanel;

  ResultScreen Screen() const { return _screen; }
  /// The playback's waits are multiplied by this.
  float SimSpeed() const { return _simSpeed; }
  bool IsSkipped() const { return _isSkipped; }
  /// The outcome screen's way on has been taken.
  bool IsEndingScene() const { return _isEndingScene; }
  /// The tribute is being judged early, its last turns given up in the shop. Until the player leaves the verdict.
  bool AreTurnsSkipped() const { return _areTurnsSkipped; }
  void SetTurnsSkipped() { _areTurnsSkipped = true; }
  /// The target of the tribute that comes next.
  BigValue GetNextTarget() const;

  // What the player does.

  void OnPressSkipButton();
  /// Takes the way on of whichever outcome is shown.
  void OnPressProceedButton();
  void OnPressGreenScreenProceedButton();
  /// Opens the shop before one more turn.
  void OnPressRedScreenProceedButton();
  /// Ends the run, won or lost, and leaves the encounter.
  void OnPressReturnToMenuButton(bool isVictory);
  void OnPressShowVictoryPanel();
  void OnPressEndlessModeButton();

  // What the rules do.

  void StartSim();
  void StartOTKO();
  void Hide(bool isInstant) override;

 private:
  void Begin(ResultScreen screen);
  void ShowScreen(ResultScreen screen);
  bool TryLeave(ResultScreen screen);
  Routine RunSim();
  Routine PlayBack(Battle battle);
  Routine RunOTKO();
  Routine FinishSim(bool isVictory);
  void RecordDefeatedPilot();
  void WinTribute();
  void MissTribute();

  ResultScreen _screen = ResultScreen::None;
  float _simSpeed = 1;
  bool _isSkipped = false;
  bool _isEndingScene = false;
  bool _areTurnsSkipped = false;
};

}  // namespace Trovane
