/*
 * Compares the beat system's beat and marker with the last ones seen at each update, and turns a
 * difference into signals and, on beats 2 and 4, into bops.
 */
#include "screens/presentation/RhythmController.h"

#include <utility>

#include "screens/common/BeatSystem.h"

namespace Trovane {

RhythmController::RhythmController(const BeatSystem& beats, Bop bop) : _beats(beats), _bop(std::move(bop)) {}

void RhythmController::Update() {
  // The stored beat starts at 1, so a first reading of 1 emits nothing.
  if (_beats.Beat != _currentBeat) {
    _currentBeat = _beats.Beat;
    OnBeat(_currentBeat, _beats.Marker);
  }
  if (_beats.Marker != _currentMarker) {
    _currentMarker = _beats.Marker;
    MarkerEvent.Emit(_currentBeat, _currentMarker);
  }
}

void RhythmController::OnBeat(int beat, const std::string& marker) {
  BeatEvent.Emit(beat, marker);
  if ((beat != 2 && beat != 4) || !_bop.IsEnabled()) return;
  _bop.On2And4Beat();
  // Beat 4 runs both callbacks, the shared one first.
  if (beat == 4) _bop.On4Beat();
}

}  // namespace Trovane
