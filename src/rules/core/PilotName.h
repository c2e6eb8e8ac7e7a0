#pragma once

#include "base/Enum.h"

namespace Trovane {

/// The opponents of each act's third tribute. Star is the final boss.
TROVANE_ENUM(PilotName, None = 0, Roxy, Noel, Zeke, Min, Shun, Hali, Kaia, Max, Iris, Garu, Sura, Xenn, Bud, Tippy,
             Star, RoboMin)

}  // namespace Trovane
