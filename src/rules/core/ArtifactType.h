#pragma once

#include "base/Enum.h"

namespace Trovane {

/// Which kind of slot an artifact belongs in.
TROVANE_ENUM(ArtifactType, Column = 0, Power, Starter, Token, Pilot, Removed, Constellation)

}  // namespace Trovane
