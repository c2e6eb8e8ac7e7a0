#pragma once

#include "base/Enum.h"

namespace Trovane {

/// The special runs that open up after the last chapter.
TROVANE_ENUM(ChallengeName, None = 0, WarpedOnly, CrampedGrid, Lightspeed, Autoroller, Powerless, Daily, Cataclysm,
             BlackCat, AstralOnly, Moneybags, PermaArtifacts, DailyMultiverse, UltimateEnding, Gauntlet, ChapterX)

}  // namespace Trovane
