#pragma once

#include "base/Scheduler.h"

namespace Trovane {

class EncounterController;

/// Offers a stop button when one queued task has run for half a minute, so that no combo can hold the game for ever.
/// The time that the player takes to pick a target does not count.
class Watchdog {
 public:
  explicit Watchdog(EncounterController& encounter) : _encounter(encounter) {}

  void Start();
  void Stop();
  bool IsStopOffered() const { return _isStopOffered; }

 private:
  Routine CountDown();
  void SetStopOffered(bool isOffered);

  EncounterController& _encounter;
  RoutineHandle _countdown;
  bool _isStopOffered = false;
};

}  // namespace Trovane
