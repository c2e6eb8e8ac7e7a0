#pragma once

#include "base/Enum.h"

namespace Trovane {

/// The counters of a run.
TROVANE_ENUM(EncounterValue, CurrentScore = 0, DicePower, BudgeToken, ChronoToken, SwapToken, MiniDice,
             CurrentActivation, ShopToken, GlobalMult, TurnsRemaining, RoundNumber, ActNumber, HiveMindMult, TotalScore,
             SacrificePercent, BoostPercent, TargetTributeScore, Hearts, ShopRarity, CurrentSkipAmount, Rage, BeastTurn,
             FinalBossHP)

}  // namespace Trovane
