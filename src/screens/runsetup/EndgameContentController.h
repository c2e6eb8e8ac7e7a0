#pragma once

#include "stage/Layout.h"

namespace Trovane {

/// The streaks of the last three challenges, and the gauntlet's trophies.
class EndgameContentController : public ColumnLayout {
 public:
  explicit EndgameContentController(float width);

  /// Two of the streaks are the chosen commander's own.
  void UpdateContent();

 private:
  float _width;
};

}  // namespace Trovane
