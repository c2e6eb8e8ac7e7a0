#pragma once

#include "rules/engine/Value.h"

namespace Trovane {

/// An invader that has been set aside counts too.
struct DoesEntityExistOnGridCondition final : Condition<DoesEntityExistOnGridCondition, Arg /*name*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct EntityRarityCondition final : Condition<EntityRarityCondition, Arg /*entity*/, Arg /*rarity*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct IsEntityShieldedCondition final : Condition<IsEntityShieldedCondition, Arg /*entity*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// It stands in the column of one of the three bots.
struct IsEntityInBotPositionCondition final : Condition<IsEntityInBotPositionCondition, Arg /*entity*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct IsStrongUnitCondition final : Condition<IsStrongUnitCondition, Arg /*entity*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct IsStrongLegendaryUnitCondition final : Condition<IsStrongLegendaryUnitCondition, Arg /*entity*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// It is one of three or more of its kind on the bottom row.
struct GreatWallCondition final : Condition<GreatWallCondition, Arg /*entity*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// The shooter stands at the bottom of the invader's column.
struct WarpedShooterCondition final : Condition<WarpedShooterCondition, Arg /*entity*/, Arg /*shooter*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// It stands at the bottom of that column.
struct RoboParrotCondition final : Condition<RoboParrotCondition, Arg /*entity*/, Arg /*column*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

}  // namespace Trovane
