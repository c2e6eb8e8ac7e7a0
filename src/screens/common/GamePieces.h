#pragma once

#include "screens/common/Ambient.h"

namespace Trovane {

class BackgroundController;
class Preferences;
class Services;

/// The parts of the running game that screens below the shell may use. `Game` builds them and hands them down here,
/// so that no folder has to include the shell. Whatever outlives a scene is one of these or lives in `Game`, as nothing
/// else is carried over from one scene to the next. The scenes need no other shared pieces. They are built in code, so
/// nothing is removed from one as it loads; a node that should follow another is its child; a scroll view draws its
/// own bar; `Node::WorldRect` gives a node's extent on the canvas; a listener is a `Connection` that lives and dies
/// with its owner; and the views draw with the stage's shared materials, of which none makes a copy of its own.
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
