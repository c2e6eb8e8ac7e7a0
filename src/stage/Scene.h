#pragma once

#include "stage/Node.h"

namespace Trovane {

/// The root of one screen or overlay, as large as the canvas. Load it with `Stage::Load` and unload it with `Destroy`.
/// Scenes are drawn in the order they were loaded, unless their `Order` says otherwise.
class Scene : public Node {
 public:
  Scene() { Sized(CanvasSize); }
};

}  // namespace Trovane
