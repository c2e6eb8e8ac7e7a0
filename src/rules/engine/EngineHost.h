#pragma once

#include "base/Scheduler.h"
#include "rules/core/Phase.h"

namespace Trovane {

class EncounterController;
class PreviewController;
class SelectionController;
class SelectionPresenter;
class SoundPresenter;

/// What the task engine needs from the encounter that it serves.
class EngineHost {
 public:
  virtual ~EngineHost() = default;

  /// For the tasks and conditions that reach the dice, the panels and the phase. The engine only passes it on.
  virtual EncounterController& Controller() = 0;
  /// Routines started here end with the encounter.
  virtual RoutineScope& Routines() = 0;
  virtual Phase CurrentPhase() const = 0;
  virtual SelectionController& Selection() = 0;
  virtual PreviewController& Preview() = 0;
  virtual SelectionPresenter& SelectionView() = 0;
  virtual SoundPresenter& Sound() = 0;

  // The watchdog is told when each queued task begins and ends.
  virtual void StartWaitForInfinite() = 0;
  virtual void StopWaitForInfinite() = 0;
  virtual void OnQueueEmptied() = 0;
  /// A task has thrown. The error has been logged, and the engine will run nothing more.
  virtual void OnEngineCrashed() = 0;

  /// Paced waits are multiplied by this, so lower is faster.
  float SpeedUp = 1;
  /// Once set, the engine starts no further task.
  bool EncounterEnded = false;
};

}  // namespace Trovane
