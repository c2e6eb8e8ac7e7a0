#pragma once

#include "base/Enum.h"

namespace Trovane {

/// The numbered steps of the tutorial, then the tips shown once when something first comes up.
TROVANE_ENUM(TipName, None = 0, TaskEngineCrash, Tip01, Tip02, Tip03, Tip04, Tip05, Tip06, Tip07, Tip08, Tip09, Tip10,
             Tip11, Tip12, Tip13, Tip14, Tip15, Tip16, Tip17, TipHeart = 100, TipPilot1, TipPilot2, TipUnspent,
             TipRerollFrozen, TipPilotDice, TipPilotGaru, TipPilotXenn, TipExponent, TipGameOver, TipLegendary,
             TipPause, TipTrigger, TipMult, TipEndless)

}  // namespace Trovane
