#include "rules/engine/StackValues.h"

#include "rules/engine/TaskEngine.h"

namespace Trovane {

Arg RunningTaskValue::Get(TaskEngine& engine) const { return Arg(Find(engine)); }

const Kind* RunningTaskValue::GetResultKind(TaskEngine& engine) const {
  const ATask* task = Find(engine);
  return task != nullptr ? &task->GetKind() : nullptr;
}

ATask* RunningTaskValue::Find(TaskEngine& engine) const {
  const auto& [count, kind] = GetOperands();
  return engine.Stack().TryGetTop(count, kind.value_or(nullptr));
}

Arg TaskArgValue::Get(TaskEngine& engine) const {
  const auto& [task, key, defaultValue] = GetOperands();
  const auto running = task->Get(engine).As<ATask*>();
  if (!running) return defaultValue;
  const Arg& arg = (*running)->GetArg(key);
  if (arg.IsNull()) return defaultValue;
  // A task that has not been initialised may itself still be asking another task for the argument.
  return arg.Peek<ValuePtr>() && arg.GetKind() == KindOf<TaskArgValue>() ? arg.Evaluate(engine) : arg;
}

Arg TargetValue::Get(TaskEngine& engine) const {
  const auto& [count] = GetOperands();
  return engine.Stack().GetTopFromTargetStack(count);
}

const Kind* TargetValue::GetResultKind(TaskEngine& engine) const {
  const auto& [count] = GetOperands();
  return std::visit([]<class T>(const T& /*target*/) { return &KindOf<T>(); },
                    engine.Stack().GetTopFromTargetStack(count));
}

}  // namespace Trovane
