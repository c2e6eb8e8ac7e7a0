#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "harness/GameSession.h"

namespace Trovane {

/// A state of the game that is worth looking at.
struct Shot {
  /// The name of its file: the area first, as in "menu-resume".
  std::string Name;
  /// Brings a freshly installed game into that state.
  std::function<void(GameSession&)> Arrange;
  /// As `--dev`.
  bool IsDeveloper = false;
  /// Only its pictures are the game's; its texts are the tool's own captions.
  bool IsPicturesOnly = false;
};

/// Each area lists its shots in a constant of this type, in a file of its own.
struct ShotList {
  ShotList(std::initializer_list<Shot> shots) { All().insert(All().end(), shots); }

  static std::vector<Shot>& All() {
    static std::vector<Shot> all;
    return all;
  }
};

/// Labelled sheets of all the pictures, one family at a time.
std::vector<Shot> ContactSheets();

}  // namespace Trovane
