#pragma once

#include "base/Enum.h"

namespace Trovane {

/// The compass steps on the board, cardinal ones first. N is one row up and E one column right.
TROVANE_ENUM(Direction, N = 0, S, W, E, NW, NE, SW, SE)

}  // namespace Trovane
