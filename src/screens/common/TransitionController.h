#pragma once

#include "stage/Scene.h"

namespace Trovane {

/// The curtain that drops over the window while one scene is changed for another.
class TransitionController : public Scene {
 public:
  TransitionController();

  Tween Cover();
  Tween Uncover();
};

}  // namespace Trovane
