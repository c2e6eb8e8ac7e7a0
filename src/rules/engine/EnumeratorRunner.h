#pragma once

#include "base/Scheduler.h"

namespace Trovane {

class TaskEngine;

/// Starts a tree of tasks as one routine of the engine's host, sliced over frames and guarded against endless loops.
/// In the encounter's own engine an error ends the whole tree; in a preview it silently ends only the failing routine.
/// A routine awaits the waits and the routines that it yields itself, so there is no waiter routine to start for them,
/// and no wrapper that would step a routine on past its errors: nothing needs one.
RoutineHandle RunEnumeratorProcess(TaskEngine& engine, Routine work);

}  // namespace Trovane
