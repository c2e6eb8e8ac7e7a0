#pragma once

#include "rules/engine/Value.h"

// Conditions on cells and columns. A column is given by its position, counted from 1.

namespace Trovane {

struct AreCoordsAdjacentCondition final : Condition<AreCoordsAdjacentCondition, Arg /*first*/, Arg /*second*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct IsBuildableCoordCondition final : Condition<IsBuildableCoordCondition, Arg /*coord*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct IsCoordEmptyCondition final : Condition<IsCoordEmptyCondition, Arg /*coord*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct IsSpawnableCoordCondition final : Condition<IsSpawnableCoordCondition, Arg /*coord*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// Where the move starts makes no difference, but it must be a cell.
struct IsMoveableCoordCondition final : Condition<IsMoveableCoordCondition, Arg /*from*/, Arg /*to*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// There is nowhere left to spawn.
struct IsGridFullCondition final : Condition<IsGridFullCondition> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct HasEntityInColumnCondition final : Condition<HasEntityInColumnCondition, Arg /*position*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// Only the column's bottom cell is looked at.
struct HasFirstEntityInColumnValue final : Condition<HasFirstEntityInColumnValue, Arg /*position*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// The column has one invader, and it stands on the bottom cell.
struct IsOnlyInvaderInColumnCondition final : Condition<IsOnlyInvaderInColumnCondition, Arg /*position*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

}  // namespace Trovane
