#pragma once

#include "base/Enum.h"

namespace Trovane {

/// What the encounter is busy with, and so what the player may do.
TROVANE_ENUM(Phase, None = 0, Draft, LegendaryDraft, Player, Scoring, Simulation, FinalBossDraft, GameOver, Victory,
             VictoryPanel)

}  // namespace Trovane
