#pragma once

#include "base/Enum.h"

namespace Trovane {

/// The particle effects that can play on a cell.
TROVANE_ENUM(GridFX, None = 0, LandingDust, BombExplosion, TileSplat, Smoke, PushSmoke, DashSmoke, Strike, Sac1, Sac2,
             Sac3, SacRage)

}  // namespace Trovane
