#pragma once

#include "base/Enum.h"

namespace Trovane {

/// The kind word on an item's tooltip.
TROVANE_ENUM(ItemType, None = 0, Unit, Artifact, Power, Spell)

}  // namespace Trovane
