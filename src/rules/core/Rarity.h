#pragma once

#include "base/Enum.h"

namespace Trovane {

/// Common to Legendary are the tiers of the shop; the others mark how an item came into the run.
TROVANE_ENUM(Rarity, None = 0, Common, Uncommon, Rare, Legendary, Token, Starter, Curse, Power, Special, Warped, Astral)

}  // namespace Trovane
