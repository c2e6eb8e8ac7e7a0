/*
 * Looks for custom tasks by name in the places where the engine keeps tasks: the main stack, the
 * queue and the callers. One helper does the matching, and it tests for null and for the kind
 * before it casts and reads the name.
 */
#include "rules/engine/CustomRules.h"

#include <algorithm>
#include <ranges>

#include "rules/engine/TaskEngine.h"

namespace Trovane {
namespace {

bool IsCustomTask(const ATask* task, std::string_view id) {
  return task != nullptr && task->Is<CustomTask>() && static_cast<const CustomTask*>(task)->CustomTaskID == id;
}

}  // namespace

Arg RunningCustomTaskIDValue::Get(TaskEngine& engine) const {
  const auto& [id, count] = GetOperands();
  int skipped = 0;
  for (ATask* task : std::views::reverse(engine.Stack().MainStack())) {
    // `skipped` goes up only on a match, since `&&` stops before it otherwise. With `count` 1, the
    // first match compares 0 and is passed over, and the second compares 1 and is returned.
    if (IsCustomTask(task, id) && skipped++ == count) return Arg(task);
  }
  return {};
}

bool IsCustomTaskOfIDCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [task, id] = GetOperands();
  // A value that holds no task becomes null here, which the helper answers with false.
  return IsCustomTask(task->Get(engine).As<ATask*>().value_or(nullptr), id);
}

bool IsCustomTaskIDInQueueCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [id] = GetOperands();
  return std::ranges::any_of(engine.TaskQueue(), [&](const TaskPtr& task) { return IsCustomTask(task.get(), id); });
}

bool IsChildOfCustomTaskIDCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [id] = GetOperands();
  return std::ranges::any_of(engine.Stack().Callers(), [&](const ATask* task) { return IsCustomTask(task, id); });
}

}  // namespace Trovane
