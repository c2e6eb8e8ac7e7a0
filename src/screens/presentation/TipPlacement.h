#pragma once

#include <optional>

#include "rules/core/TipName.h"
#include "stage/Geometry.h"

namespace Trovane {

/// Where a tip's box stands, and the part of the screen that it talks about.
struct TipPlacement {
  Vec2 BoxCenter{0, 40};
  std::optional<Rect> Highlight{};
};

TipPlacement PlacementOf(TipName tip, int rowCount);

}  // namespace Trovane
