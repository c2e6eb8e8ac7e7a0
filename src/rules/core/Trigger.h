#pragma once

#include "base/Enum.h"

namespace Trovane {

/// The moments at which armed effects are tested. The engine raises the first five, tasks raise the rest.
TROVANE_ENUM(Trigger, PreSkipTask = 0, PreInit, PreTask, PostTask, BetweenSeperateTasks, MiddleOfTask,
             GainExcessBudgeOrReroll, RollMiniDice, SpendChrono, MoveEntityTrigger, CollectHoney, EndScoring, OneTurnKO,
             CastSpell, OverflowGrid)

}  // namespace Trovane
