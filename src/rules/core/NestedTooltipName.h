#pragma once

#include "base/Enum.h"

namespace Trovane {

/// The game terms that a side box of a tooltip can explain.
TROVANE_ENUM(NestedTooltipName, GlobalMult = 0, BaseDice, DiceMult, Budge, Chrono, ShopToken, ShopRarity, Shield,
             MiniDice, ArtifactXP, Trigger, WhenTrigger, Repeat, Charge, OnDestroy, Token, Curse, Warped, Astral,
             Capture, EchoDice)

}  // namespace Trovane
