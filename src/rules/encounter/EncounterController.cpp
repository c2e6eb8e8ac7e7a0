#include "rules/encounter/EncounterController.h"

namespace Trovane {

EncounterController::EncounterController(Scheduler& scheduler, EncounterModel model)
    : _model(std::move(model)), _routines(scheduler) {
  _routines.Start(_engine.Processor());
}

EncounterController::~EncounterController() = default;

void EncounterController::SetPhase(Phase phase) {
  _phase = phase;
  OnPhaseChanged.Emit(phase);
}

void EncounterController::StartWaitForInfinite() {}

void EncounterController::StopWaitForInfinite() {}

void EncounterController::OnQueueEmptied() {
  _preview.ResetAllPreviews();
  _readyToBeSaved = true;
}

void EncounterController::OnEngineCrashed() {}

}  // namespace Trovane
