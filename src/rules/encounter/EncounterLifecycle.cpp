// How a run begins, is won, and ends.

#include "base/ScopeExit.h"
#include "rules/core/DataManager.h"
#include "rules/core/RunRecords.h"
#include "rules/core/saves/SaveManager.h"
#include "rules/encounter/EncounterController.h"
#include "rules/encounter/PlatformPresenter.h"
#include "rules/encounter/StartTasks.h"
#include "rules/encounter/TributeTasks.h"
#include "rules/panels/VictoryPanel.h"

namespace Trovane {
namespace {

bool IsWon(Phase phase) { return phase == Phase::Victory || phase == Phase::VictoryPanel; }

/// The save point is from before the win. A run that is resumed from it and won again must not count twice.
void MarkSavedRunAsWon() {
  SavedRuns& runs = DataManager::EncounterModels();
  if (!runs[SavePoint::Continuous]) return;
  EncounterModel saved = *runs[SavePoint::Continuous];
  saved.IsVictoryRecorded = true;
  runs.Store(SavePoint::Continuous, std::move(saved));
}

}  // namespace

void EncounterController::Begin() {
  if (_isResumed) {
    _engine.Queue<ResumeEncounterTask>();
  } else {
    _engine.Queue<StartEncounterTask>();
  }
}

void EncounterController::RequestVictoryAction(bool enterEndless) {
  if (!IsWon(_phase) || IsHandlingVictoryAction() || EncounterEnded || Show.Platform->IsTransitioning()) return;
  if (enterEndless && _model.IsEndlessMode) return;

  RecordVictoryOnce();
  if (enterEndless) {
    _routines.Start(EnterEndlessMode());
    return;
  }
  const bool earnsCredits = _model.Choice.CurrentChallenge == ChallengeName::UltimateEnding &&
                            !std::exchange(DataManager::LoggerDataSO().SeenUltimateVictory, true);
  EndRun(earnsCredits ? RunExit::Credits : RunExit::CharacterSelection);
}

// The action lasts until the next act has opened, so that no second press can end the run that is going on.
Routine EncounterController::EnterEndlessMode() {
  _isHandlingVictoryAction = true;
  // Also when the routine is stopped on its way, as the run is given up or the scene closes.
  const ScopeExit handled([this] { _isHandlingVictoryAction = false; });
  _model.IsEndlessMode = true;
  SaveManager::SaveGame();
  co_await Victory().HideAndWait();
  _engine.Queue<SetupNewTributeTask>(true);
  co_await WaitUntil([this] { return !IsWon(_phase); });
}

void EncounterController::RecordVictoryOnce() {
  LoggerDataSO& progress = DataManager::LoggerDataSO();
  for (const auto& [name, id] : _model.ArtifactIDs) progress.VictoryArtifacts.insert(name);
  for (const EntityID entity : _model.GridModel.GetAllEntities()) progress.VictoryUnits.insert(entity.EntityName);
  if (IsVictoryRecorded()) return;

  // The run's own choice: the menus' need not be the one that played a resumed run.
  const RunChoice& choice = _model.Choice;
  progress.SetVictory(choice.CurrentCommander, choice.CurrentDifficulty, choice.CurrentChallenge);
  _model.IsVictoryRecorded = true;
  MarkSavedRunAsWon();
}

void EncounterController::RequestVictoryReview() {
  if (_reviewWinRecorded || IsVictoryRecorded() || _phase != Phase::VictoryPanel) return;
  if (IsHandlingVictoryAction() || Show.Platform->IsTransitioning()) return;
  _reviewWinRecorded = true;
  Show.Platform->RecordReviewWin();
}

void EncounterController::EndRun(RunExit exit) {
  EncounterEnded = true;
  CreditDefeatedPilots(_model);
  RenewCurrentSeed();
  ++DataManager::LoggerDataSO().RunsPlayed;
  // A run that ends in game over is lost. Its streaks break once it is counted, so the new Gauntlet seed is drawn after
  // the new menu seed.
  if (_phase == Phase::GameOver) BreakStreaks(_model);
  DataManager::ClearEncounterModels();
  SaveManager::SaveGame();
  Show.Platform->LeaveEncounter(exit);
}

// The turn under way is stopped first, so that nothing of it scores or saves after the run has been given up.
void EncounterController::AbandonRun() {
  EncounterEnded = true;
  _routines.StopAll();
  Trovane::AbandonRun(_model);
}

bool EncounterController::CanRestartTurn() const { return DataManager::LoggerDataSO().IsTutorialComplete; }

}  // namespace Trovane
