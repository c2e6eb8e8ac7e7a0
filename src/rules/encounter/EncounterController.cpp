/*
 * Sets up a run, saved or new, and provides what the buttons and tasks share: phase changes,
 * payments, the undo flag and the pace. Construction builds the model and panels and then starts
 * the engine's processor as a routine; from then on work arrives through the queue. When the queue
 * empties, the run is marked fit to save, and the destructor relies on that mark.
 */
#include "rules/encounter/EncounterController.h"

#include <stdexcept>

#include "base/Log.h"
#include "rules/core/DataManager.h"
#include "rules/core/saves/SaveManager.h"
#include "rules/encounter/HudPresenter.h"
#include "rules/encounter/RunMods.h"
#include "rules/encounter/TributeTargets.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/TaskEngineLogger.h"
#include "rules/panels/Panels.h"

namespace Trovane {
namespace {

constexpr float SlowestPace = 1.6F;
constexpr float PaceGainPerGameSpeed = 0.45F;

EncounterModel LoadOrCreateRun() {
  if (const auto& saved = DataManager::EncounterModels()[SavePoint::Continuous]) return *saved;
  // The modifiers depend on the choice stored in the model, so they can be filled in only once it
  // exists.
  EncounterModel model(DataManager::PrepareNewRun());
  model.CurrentRunMods = GetStartingRunMods(model.Choice);
  return model;
}

}  // namespace

EncounterController::EncounterController(Scheduler& scheduler) : EncounterController(scheduler, LoadOrCreateRun()) {
  // Set after the delegated constructor has finished, but in time for Begin, which picks the
  // resuming or the starting task by it.
  _isResumed = DataManager::PlayerHasRunInProgress();
}

EncounterController::EncounterController(Scheduler& scheduler, EncounterModel model)
    : _model(std::move(model)), _panels(std::make_unique<Panels>(*this)), _routines(scheduler) {
  _routines.Start(_engine.Processor());
}

EncounterController::~EncounterController() {
  TaskEngineLogger::ClearLogHistory();
  // A run closed before its queue has ever emptied is not saved, as its opening tasks may be half
  // done.
  if (!_readyToBeSaved) return;
  Log::Info("Save from encounter controller destroy");
  SaveManager::SaveGame();
}

void EncounterController::SetPhase(Phase phase) {
  _phase = phase;
  OnPhaseChanged.Emit(phase);
}

int EncounterController::GetCurrentTribute() const { return Trovane::GetCurrentTribute(_model); }

BigValue EncounterController::GetTributeRequirement(int tribute) const {
  return Trovane::GetTributeRequirement(_model, tribute);
}

bool EncounterController::TrySpendValue(EncounterValue counter, int amount) {
  if (!EncounterValueTypeConfig::IsInt(counter)) {
    throw std::logic_error(fmt::format("EncounterValue {} is not configured as int.", counter));
  }
  // Compares with the counter as it stands now; payments still waiting in the queue are not
  // deducted yet.
  if (_model.GetIntValue(counter) < amount) return false;
  _engine.Queue<EncounterValueOperationTask>(counter, Operation::Subtract, amount);
  return true;
}

void EncounterController::SetCanUndoBudge(bool canUndo) {
  _canUndoBudge = canUndo;
  Show.Hud->SetCanUndoBudge(canUndo);
}

void EncounterController::ResetSpeedUp() {
  // A higher game speed gives a smaller value: speed 0 gives 1.6, and speed 2 gives 1.6 - 0.9 =
  // 0.7.
  SpeedUp = SlowestPace - PaceGainPerGameSpeed * static_cast<float>(DataManager::LoggerDataSO().GameSpeed);
}

void EncounterController::OnPressStopButton() {
  // A press that arrives once the button is withdrawn, as the long task ended, must not cut the next task short.
  if (!IsStopOffered()) return;
  _watchdog.Stop();
  _engine.StopScoreProcess();
}

void EncounterController::OnQueueEmptied() {
  _preview.ResetAllPreviews();
  _readyToBeSaved = true;
}

void EncounterController::OnEngineCrashed() { Tips().Tip(TipName::TaskEngineCrash, 0); }

}  // namespace Trovane
