#pragma once

#include <functional>
#include <string>

#include "base/Signal.h"

namespace Trovane {

class BeatSystem;

/// Turns the music's beats into events of the encounter screen.
class RhythmController {
 public:
  /// How the screen bops: on the backbeats, and harder on the bar's last, while the player's setting allows it.
  struct Bop {
    std::function<bool()> IsEnabled;
    std::function<void()> On2And4Beat;
    std::function<void()> On4Beat;
  };

  RhythmController(const BeatSystem& beats, Bop bop);

  Signal<int, const std::string&> BeatEvent;
  Signal<int, const std::string&> MarkerEvent;

  /// Once a frame. Only the latest beat and marker are seen. A marker is only ever raised from here: nothing else
  /// reports one, so there is no call to raise one from outside.
  void Update();

 private:
  void OnBeat(int beat, const std::string& marker);

  const BeatSystem& _beats;
  Bop _bop;
  int _currentBeat = 1;
  std::string _currentMarker;
};

}  // namespace Trovane
