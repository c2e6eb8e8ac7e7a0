#pragma once

#include <vector>

#include "rules/engine/Value.h"

namespace Trovane {

struct AlwaysTrueCondition final : Condition<AlwaysTrueCondition> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// Stops at the first part that fails.
struct AndCondition final : Condition<AndCondition, std::vector<ConditionPtr> /*parts*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
  const Kind* RequiredTask() const override;
  void ListTestsUnderRequiredTask(std::vector<const ACondition*>& tests) const override;
};

/// Stops at the first part that holds.
struct OrCondition final : Condition<OrCondition, std::vector<ConditionPtr> /*parts*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct NotCondition final : Condition<NotCondition, ConditionPtr /*part*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// Equal in kind as well as in value. Nothing equals nothing.
struct EqualsCondition final : Condition<EqualsCondition, Arg /*first*/, Arg /*second*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// An operand that is no number counts as 0.
struct IntGreaterThanCondition final : Condition<IntGreaterThanCondition, Arg /*first*/, Arg /*second*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// An operand that is no number counts as 0.
struct IntLessThanCondition final : Condition<IntLessThanCondition, Arg /*first*/, Arg /*second*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// Takes one draw every time that it is tested, whatever the chance.
struct RandomChanceCondition final : Condition<RandomChanceCondition, Arg /*chance*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

}  // namespace Trovane
