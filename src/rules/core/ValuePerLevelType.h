#pragma once

#include "base/Enum.h"

namespace Trovane {

/// The unit of what an artifact gains with each level. The two Per2Level kinds grow in whole steps only.
TROVANE_ENUM(ValuePerLevelType, None = 0, MiniDice, GlobalMult, Blank, Unit, Attack, Percent, X, DicePower, XP,
             ShopToken, Tile, MiniDicePer2Level, Budge, Chrono, DicePowerPer2Level)

}  // namespace Trovane
