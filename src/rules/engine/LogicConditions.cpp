/*
 * Combines and compares other conditions and values. Operands are evaluated from left to right,
 * and the lists stop as soon as the answer is known, so later parts may not be evaluated at all.
 * That order has to be kept, because a part such as `RandomChanceCondition` takes a number from
 * the model's random source, and another order would change the later draws.
 */
#include "rules/engine/LogicConditions.h"

#include <algorithm>
#include <span>

#include "rules/core/EncounterModel.h"
#include "rules/engine/TaskEngine.h"

namespace Trovane {
namespace {

int IntOrZero(const Arg& operand, TaskEngine& engine) { return operand.TryConvertValue<int>(engine).value_or(0); }

}  // namespace

bool AlwaysTrueCondition::IsSatisfied(TaskEngine& /*engine*/) const { return true; }

bool AndCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [parts] = GetOperands();
  // With no parts this holds, while an empty `OrCondition` does not.
  return std::ranges::all_of(parts, [&](const ConditionPtr& part) { return part->IsSatisfied(engine); });
}

const Kind* AndCondition::RequiredTask() const {
  const auto& [parts] = GetOperands();
  // All parts must hold, so a task kind that the first part requires is required by the whole.
  // Later parts are not asked.
  return parts.empty() ? nullptr : parts.front()->RequiredTask();
}

// The parts are tested in order and the first that fails ends it, so the first part's own tests followed by the other
// parts are the same tests, made in the same order.
void AndCondition::ListTestsUnderRequiredTask(std::vector<const ACondition*>& tests) const {
  const auto& [parts] = GetOperands();
  // There must be at least one part, as `front()` on an empty list is undefined. `RequiredTask`
  // gives null for an empty list, so a kind from it shows that there is one.
  parts.front()->ListTestsUnderRequiredTask(tests);
  // These are plain pointers into this condition's parts, good only while the parts are alive.
  for (const ConditionPtr& part : std::span(parts).subspan(1)) tests.push_back(part.get());
}

bool OrCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [parts] = GetOperands();
  return std::ranges::any_of(parts, [&](const ConditionPtr& part) { return part->IsSatisfied(engine); });
}

bool NotCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [part] = GetOperands();
  return !part->IsSatisfied(engine);
}

bool EqualsCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [first, second] = GetOperands();
  // `Evaluate` returns a reference and is given a place for its result. Each side has its own, so
  // evaluating the second cannot overwrite the first before they are compared.
  Arg leftResult;
  Arg rightResult;
  const Arg& left = first.Evaluate(engine, leftResult);
  return left == second.Evaluate(engine, rightResult);
}

bool IntGreaterThanCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [first, second] = GetOperands();
  // Evaluated in its own statement, since C++ leaves the order of the two sides of `>` open.
  const int left = IntOrZero(first, engine);
  return left > IntOrZero(second, engine);
}

bool IntLessThanCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [first, second] = GetOperands();
  const int left = IntOrZero(first, engine);
  return left < IntOrZero(second, engine);
}

bool RandomChanceCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [chance] = GetOperands();
  const float odds = chance.TryConvertValue<float>(engine).value_or(0);
  // The chance was evaluated first, so one that draws a number itself does so before this draw.
  // With odds of 0.25, draws of 0.2 and of exactly 0.25 both hold.
  return engine.Model().Random.NextDouble() <= odds;
}

}  // namespace Trovane
