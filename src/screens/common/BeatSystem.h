#pragma once

#include <string>

#include "stage/audio/AudioSystem.h"

namespace Trovane {

/// Remembers the last beat and marker that the music has passed, for whatever moves in time with it.
class BeatSystem {
 public:
  /// Counted within the bar, from 1; zero before any music.
  int Beat = 0;
  std::string Marker;

  /// Follows `music` until it is handed to StopAndClear, which must happen while this object lives.
  /// Our mixer reports beats and markers in its frame update, on the main thread, so the callbacks need no handle or
  /// record to find us by, no lock and no error path: they write the two fields, and that is all.
  void AssignBeatEvent(AudioSystem& audio, EventInstance music) {
    audio.SetTimelineCallbacks(music, {.OnBeat = [this](int beat) { Beat = beat; },
                                       .OnMarker = [this](const std::string& name) { Marker = name; }});
  }

  /// The music reports nothing more while it fades out.
  static void StopAndClear(AudioSystem& audio, EventInstance music) {
    audio.SetTimelineCallbacks(music, {});
    audio.Stop(music);
  }
};

}  // namespace Trovane
