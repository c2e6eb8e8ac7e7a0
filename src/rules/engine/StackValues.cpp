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
  Arg scratch;
  return Read(engine, scratch);
}

const Arg& TaskArgValue::Read(TaskEngine& engine, Arg& scratch) const {
  const auto& [task, key, defaultValue] = GetOperands();
  // Nearly always the running task, which is found without making an operand of it.
  const ATask* running = task->Is<RunningTaskValue>() ? static_cast<const RunningTaskValue&>(*task).Find(engine)
                                                      : task->Get(engine).As<ATask*>().value_or(nullptr);
  if (running == nullptr) return defaultValue;
  const Arg& arg = running->GetArg(key);
  if (arg.IsNull()) return defaultValue;
  // A task that has not been initialised may itself still be asking another task for the argument.
  return arg.Peek<ValuePtr>() && arg.GetKind() == KindOf<TaskArgValue>() ? arg.Evaluate(engine, scratch) : arg;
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
