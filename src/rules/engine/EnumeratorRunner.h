#pragma once

#include "base/Scheduler.h"

namespace Trovane {

class TaskEngine;

/// Starts a tree of tasks as one routine of the engine's host, sliced over frames and guarded against endless loops.
/// In the encounter's own engine an error ends the whole tree; in a preview it silently ends only the failing routine.
RoutineHandle RunEnumeratorProcess(TaskEngine& engine, Routine work);

}  // namespace Trovane
