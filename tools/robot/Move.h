#pragma once

#include "base/Enum.h"
#include "rules/core/Ids.h"

namespace Trovane {

class EncounterController;

TROVANE_ENUM(MoveKind, CloseTip, DismissConstellationTip, UncoverConstellations, Pick, CancelPick, BudgeUp, BudgeDown,
             FreezeDie, Reroll, Launch, Stop, Buy, FreezeCard, LeaveShop, SkipTurns, LeaveResult, LevelUp,
             LevelUpPartner, TakeAllRewards, TakeBudges, TakeChronos, TakeHeart, TakePower, TakeIncome, TakeStarCard,
             GoEndless, LeaveWonRun)

/// One thing that a player can do in an encounter.
struct Move {
  MoveKind Kind = MoveKind::Launch;
  /// Which die, card or offer.
  int Index = 0;
  ID Target{};
};

/// Makes the move through the guarded operation that its button calls.
void Apply(const Move& move, EncounterController& encounter);

}  // namespace Trovane
