#pragma once

#include "base/Scheduler.h"
#include "base/Signal.h"
#include "rules/core/EncounterModel.h"
#include "rules/core/Phase.h"
#include "rules/encounter/Presenters.h"
#include "rules/engine/EngineHost.h"
#include "rules/engine/PreviewController.h"
#include "rules/engine/SelectionController.h"
#include "rules/engine/TaskEngine.h"

namespace Trovane {

/// One run in progress. It owns the model, the engine and the panels, and guards what the buttons may do.
/// The turn loop itself is a chain of tasks that queue one another.
class EncounterController final : public EngineHost {
 public:
  EncounterController(Scheduler& scheduler, EncounterModel model);
  ~EncounterController() override;

  EncounterModel& Model() { return _model; }
  const EncounterModel& Model() const { return _model; }
  TaskEngine& Engine() { return _engine; }
  RoutineScope& Routines() override { return _routines; }
  SelectionController& Selection() override { return _selection; }
  PreviewController& Preview() override { return _preview; }

  Phase CurrentPhase() const override { return _phase; }
  /// Announces the phase even when it has not changed.
  void SetPhase(Phase phase);

  void StartWaitForInfinite() override;
  void StopWaitForInfinite() override;

  Presenters Show;
  Signal<Phase> OnPhaseChanged;

 private:
  EncounterController& Controller() override { return *this; }
  SelectionPresenter& SelectionView() override { return *Show.Selection; }
  SoundPresenter& Sound() override { return *Show.Sound; }
  void OnQueueEmptied() override;
  void OnEngineCrashed() override;

  EncounterModel _model;
  TaskEngine _engine{*this, _model};
  PreviewController _preview{_engine};
  SelectionController _selection{_engine};
  Phase _phase = Phase::None;
  bool _readyToBeSaved = false;
  RoutineScope _routines;  // Last, so that every routine ends while all that it touches still lives.
};

}  // namespace Trovane
