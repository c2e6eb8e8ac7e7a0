/*
 * Builds the nodes of rule expressions, one `Make` call or a nesting of such calls per function,
 * and evaluates nothing itself: a node gets the engine only when a running rule reads or tests it.
 */
#include "rules/engine/Vocabulary.h"

#include "rules/engine/LogicConditions.h"
#include "rules/engine/NumberValues.h"
#include "rules/engine/StackConditions.h"
#include "rules/engine/StackValues.h"

namespace Trovane {

// With no kind given, `count` steps outward over running tasks of whatever kind.
ValuePtr RunningTask(int count) { return Make<RunningTaskValue>(count, std::nullopt); }

// The value is handed the kind's address, not a copy, so `kind` must outlive it.
ValuePtr NearestTask(const Kind& kind, int count) { return Make<RunningTaskValue>(count, &kind); }

ValuePtr TaskArg(ValuePtr task, ArgKey key, Arg defaultValue) {
  return Make<TaskArgValue>(std::move(task), key, std::move(defaultValue));
}

// Leaves the default an empty `Arg`; a rule that needs another fallback calls `TaskArg` itself.
ValuePtr RunningArg(ArgKey key) { return TaskArg(RunningTask(), key); }

ValuePtr Target(int count) { return Make<TargetValue>(count); }

ValuePtr CounterOf(EncounterValue counter) { return Make<EncounterValueValue>(counter); }

ValuePtr Times(Arg first, Arg second) { return Make<MultiplyValue>(std::move(first), std::move(second)); }

// Both operands are `Arg`, so swapping them still compiles: the percentage goes first.
ValuePtr PercentOf(Arg percent, Arg whole) { return Make<PercentOfValue>(std::move(percent), std::move(whole)); }

ConditionPtr Always() { return Make<AlwaysTrueCondition>(); }

ConditionPtr AllOf(std::vector<ConditionPtr> parts) { return Make<AndCondition>(std::move(parts)); }

ConditionPtr AnyOf(std::vector<ConditionPtr> parts) { return Make<OrCondition>(std::move(parts)); }

ConditionPtr Not(ConditionPtr part) { return Make<NotCondition>(std::move(part)); }

ConditionPtr Equals(Arg first, Arg second) { return Make<EqualsCondition>(std::move(first), std::move(second)); }

ConditionPtr IsType(const Kind& kind, ValuePtr value) { return Make<IsTypeCondition>(&kind, std::move(value)); }

}  // namespace Trovane
