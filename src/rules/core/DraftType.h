#pragma once

#include "base/Enum.h"

namespace Trovane {

/// The kinds of draft choice. The three counted gains only name a card's picture.
TROVANE_ENUM(DraftType, None = 0, Artifact, Entity, BuildTile, GainBudge, Swap, GiveArtifactXP, ShieldInvader,
             GainReroll, Boost = 10, Sacrifice, Clone, Gain3Reroll, Gain9Reroll, Gain3Budge, BloodSacrifice)

}  // namespace Trovane
