#pragma once

#include "base/Enum.h"

namespace Trovane {

/// The names under which tasks keep their arguments.
TROVANE_ENUM(ArgKey, Condition = 0, TaskList, TriggerEffect, ArgKey, Value, Operation, EncounterValue, Amount, Type,
             IfTaskList, ElseTaskList, Priority, Selector, ModelID, TasksToQueue, TaskToModify, Misc, Misc2, Misc3,
             PreviewTaskList, Task, Selections, PreSelectionTaskList, EntityName, Coord, SourceCoord, EntityID, Coord2,
             ArtifactName, DiceIndex, DraftChoiceIndex, IsMiniDice, RepeatAmount, DicePower, IsTriggered)

}  // namespace Trovane
