#include "rules/encounter/Watchdog.h"

#include "rules/encounter/EncounterController.h"
#include "rules/encounter/HudPresenter.h"

namespace Trovane {
namespace {

constexpr int InfiniteWaitSeconds = 30;

}  // namespace

void Watchdog::Start() {
  _countdown.Stop();
  _countdown = _encounter.Routines().Start(CountDown());
}

void Watchdog::Stop() {
  _countdown.Stop();
  if (_isStopOffered) SetStopOffered(false);
}

// Counting whole seconds, and not frames, lets the clock skip ahead when nothing else is due.
Routine Watchdog::CountDown() {
  const SelectionController& selection = _encounter.Selection();
  for (int secondsLeft = InfiniteWaitSeconds; secondsLeft > 0;) {
    co_await WaitForSeconds(1);
    if (!selection.IsSelecting()) --secondsLeft;
    co_await WaitUntil([&selection] { return !selection.IsSelecting(); });
  }
  SetStopOffered(true);
}

void Watchdog::SetStopOffered(bool isOffered) {
  _isStopOffered = isOffered;
  _encounter.Show.Hud->SetStopButtonVisible(isOffered);
}

}  // namespace Trovane
