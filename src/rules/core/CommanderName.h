#pragma once

#include "base/Enum.h"

namespace Trovane {

/// Who leads the invasion. Prospect leads the tutorial only. Mind that None is not zero.
TROVANE_ENUM(CommanderName, None = -1, Prospect, Mothership, Megablob, Kraken, Shambler, Nessie, Grandmaster, Eclipse,
             Hive, Hemophage, Overseer, Phantom, Nephele, Warlock, Belladonna, Loomo)

}  // namespace Trovane
