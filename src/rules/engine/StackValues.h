#pragma once

#include "rules/core/ArgKey.h"
#include "rules/engine/Value.h"

// Values that read what the engine is running.

namespace Trovane {

/// The innermost running task, or the one `count` further out; only tasks of `kind` count, if one is given.
/// To a trigger condition, the innermost task is the one that raised the moment.
struct RunningTaskValue final : Value<RunningTaskValue, int /*count*/, std::optional<const Kind*> /*kind*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
  const Kind* GetResultKind(TaskEngine& engine) const override;
  /// What `Get` gives, without making an operand of it.
  ATask* Find(TaskEngine& engine) const;
};

/// An argument of a running task, or the default if there is no such task or argument.
struct TaskArgValue final : Value<TaskArgValue, ValuePtr /*task*/, ArgKey /*key*/, Arg /*defaultValue*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
  /// The argument where the task keeps it, or the default where this value keeps it.
  const Arg& Read(TaskEngine& engine, Arg& scratch) const override;
};

/// The item that was picked or is being tested, or the one `count` picks before it.
struct TargetValue final : Value<TargetValue, int /*count*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
  const Kind* GetResultKind(TaskEngine& engine) const override;
};

}  // namespace Trovane
