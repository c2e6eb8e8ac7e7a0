#include "rules/engine/StackConditions.h"

#include <algorithm>

#include "base/Log.h"
#include "rules/core/DataManager.h"
#include "rules/engine/StackValues.h"
#include "rules/engine/TaskEngine.h"

namespace Trovane {

bool IsTypeCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [kind, value] = GetOperands();
  // The editor warns of a task that effects cannot watch, which needs the task itself; elsewhere its kind will do.
  // The value is asked once: a type test reads what runs or what is picked, which draws nothing, so asking twice
  // would tell no more.
  if (!DataManager::GetEnvironment().IsDevelopmentEditor) {
    const Kind* found = value->GetResultKind(engine);
    return found != nullptr && *found == *kind;
  }
  const Arg result = value->Get(engine);
  if (const auto task = result.As<ATask*>(); task && !(*task)->IsTriggerEffectable()) {
    Log::Warning("{} is not trigger effectable. Do you want it to be?", result.GetKind().Name);
  }
  return !result.IsNull() && result.GetKind() == *kind;
}

const Kind* IsTypeCondition::RequiredTask() const {
  const auto& [kind, value] = GetOperands();
  if (!value->Is<RunningTaskValue>()) return nullptr;
  const auto& [count, filter] = static_cast<const RunningTaskValue&>(*value).GetOperands();
  return count == 0 && !filter ? kind : nullptr;
}

// Knowing the innermost task's kind answers a test of it, which leaves nothing to test.
void IsTypeCondition::ListTestsUnderRequiredTask(std::vector<const ACondition*>& tests) const {
  if (RequiredTask() == nullptr) tests.push_back(this);
}

bool IsTaskTypeInQueueCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [kind] = GetOperands();
  return std::ranges::any_of(engine.TaskQueue(), [&](const TaskPtr& task) { return task->GetKind() == *kind; });
}

bool IsChildOfTaskTypeCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [kind] = GetOperands();
  return std::ranges::any_of(engine.Stack().Callers(), [&](const ATask* task) { return task->GetKind() == *kind; });
}

}  // namespace Trovane
