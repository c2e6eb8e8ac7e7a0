#pragma once

#include "screens/common/Ambient.h"

namespace Trovane {

class BackgroundController;
class Preferences;
class Services;

/// The parts of the running game that screens below the shell may use. `Game` builds them and hands them down here,
/// so that no folder has to include the shell.
class GamePieces : public Ambient<GamePieces> {
 public:
  GamePieces(Services& services, Preferences& preferences, BackgroundController& background)
      : _services(services), _preferences(preferences), _background(background) {}

  static Services& GetServices() { return Instance()._services; }
  static Preferences& GetPreferences() { return Instance()._preferences; }
  static BackgroundController& GetBackground() { return Instance()._background; }

 private:
  Services& _services;
  Preferences& _preferences;
  BackgroundController& _background;
};

}  // namespace Trovane
