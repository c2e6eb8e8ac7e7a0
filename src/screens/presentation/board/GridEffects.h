#pragma once

#include "rules/encounter/GridFX.h"
#include "stage/Node.h"

namespace Trovane {

/// Plays an effect about a point of `parent`, in a node that cleans up after itself. Throws for `GridFX::None`.
Node& PlayGridEffect(Node& parent, Vec2 position, GridFX effect);

}  // namespace Trovane
