#pragma once

#include <vector>

#include "rules/core/ArgKey.h"
#include "rules/core/EncounterValue.h"
#include "rules/engine/Arg.h"

// Short names for the values and conditions that most rules are made of. The rest are built with `Make`.

namespace Trovane {

/// The innermost running task, or the one `count` further out.
ValuePtr RunningTask(int count = 0);
ValuePtr NearestTask(const Kind& kind, int count = 0);
/// The innermost running `T`, however many other tasks run inside it.
template <class T>
ValuePtr NearestTask(int count = 0) {
  return NearestTask(KindOf<T>(), count);
}

ValuePtr TaskArg(ValuePtr task, ArgKey key, Arg defaultValue = {});
/// An argument of the innermost running task.
ValuePtr RunningArg(ArgKey key);
template <class T>
ValuePtr NearestArg(ArgKey key) {
  return TaskArg(NearestTask<T>(), key);
}

/// The latest pick or the candidate being tested; 1 is the pick before that.
ValuePtr Target(int count = 0);
ValuePtr CounterOf(EncounterValue counter);
ValuePtr Times(Arg first, Arg second);
ValuePtr PercentOf(Arg percent, Arg whole);

ConditionPtr Always();
ConditionPtr AllOf(std::vector<ConditionPtr> parts);
ConditionPtr AnyOf(std::vector<ConditionPtr> parts);
ConditionPtr Not(ConditionPtr part);
ConditionPtr Equals(Arg first, Arg second);

ConditionPtr IsType(const Kind& kind, ValuePtr value);
/// The innermost running task is a `T`.
template <class T>
ConditionPtr IsRunning() {
  return IsType(KindOf<T>(), RunningTask());
}
/// The candidate is a `Coord`, an `EntityID` or an `ArtifactID`.
template <class T>
ConditionPtr TargetIs(int count = 0) {
  return IsType(KindOf<T>(), Target(count));
}

}  // namespace Trovane
