#pragma once

#include "base/Enum.h"

namespace Trovane {

/// The moments at which armed effects are tested. The engine raises the first five, tasks raise the rest.
/// `BetweenSeperateTasks` (so spelt in the name that everything knows) is raised after each task of the queue.
TROVANE_ENUM(Trigger, PreSkipTask = 0, PreInit, PreTask, PostTask, BetweenSeperateTasks, MiddleOfTask,
             GainExcessBudgeOrReroll, RollMiniDice, SpendChrono, MoveEntityTrigger, CollectHoney, EndScoring, OneTurnKO,
             CastSpell, OverflowGrid)

}  // namespace Trovane
