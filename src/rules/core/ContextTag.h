#pragma once

#include "base/Enum.h"

namespace Trovane {

/// Hovering an item lights up every other item that carries the tag it highlights.
TROVANE_ENUM(ContextTag, None = 0, Migo, OnDeath, WhenTurnBegins, BottomRow, HasCharge, StarterPerk, Slot1, Slot2,
             Slot3, Slot4, Slot5, Slot6, OnBoughtOnSpawn, Apple, NonToken, Token, Triggerable, Common, LowestATK,
             BottomUnitOfColumn, MovingUnit, Shielded, GainBudge, GainMiniDice, HighestATK, AdjacentOnDeath, Adjacent,
             Hivemind, UnitsToTheRight, AdjacentNonToken, ConnectingSwarmer, ArtifactInColumn, UnitsToTheLeft,
             ChessUnits, BottomRowMigo, NonMigo, GainChrono, GainBudgeOrChrono)

}  // namespace Trovane
