#pragma once

#include "rules/engine/Value.h"

// Conditions on what the engine is running or has queued.

namespace Trovane {

/// Whether a value yields a task of a class, or an identifier of a type.
struct IsTypeCondition final : Condition<IsTypeCondition, const Kind* /*kind*/, ValuePtr /*value*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
  const Kind* RequiredTask() const override;
  void ListTestsUnderRequiredTask(std::vector<const ACondition*>& tests) const override;
};

/// The queued task in progress counts too.
struct IsTaskTypeInQueueCondition final : Condition<IsTaskTypeInQueueCondition, const Kind* /*kind*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// Whether the running task, or a caller of it on this side of the nearest trigger effect, is of a class.
struct IsChildOfTaskTypeCondition final : Condition<IsChildOfTaskTypeCondition, const Kind* /*kind*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

}  // namespace Trovane
