#pragma once

#include "rules/engine/Value.h"

// Values about invaders. One that has died still answers, with the cell that it died on.

namespace Trovane {

struct EntityNameValue final : Value<EntityNameValue, Arg /*entity*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// Its attack.
struct EntityCurrentValue final : Value<EntityCurrentValue, Arg /*entity*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

struct EntityChargeValue final : Value<EntityChargeValue, Arg /*entity*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

struct EntityCoordValue final : Value<EntityCoordValue, Arg /*entity*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// Counted from 1 on the left, like the faces of a die.
struct EntityColumnValue final : Value<EntityColumnValue, Arg /*entity*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// Counted from 1 at the bottom.
struct EntityRowValue final : Value<EntityRowValue, Arg /*entity*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// The invader on a cell, which must not be empty.
struct CoordEntityValue final : Value<CoordEntityValue, Arg /*coord*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// The lowest invader of a column, if it has one.
struct FirstEntityInColumnValue final : Value<FirstEntityInColumnValue, Arg /*position*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// The invader just above another, if there is one.
struct SpikeBugTargetValue final : Value<SpikeBugTargetValue, Arg /*entity*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// Among equals, the lowest and then the leftmost. Nothing on an empty board.
struct EntityWithMostAttackValue final : Value<EntityWithMostAttackValue> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// The attack of every invader but the Migos, added up. ("Stength" is misspelt in the name that everything knows.)
struct StengthOfAllNonMigoUnitsValue final : Value<StengthOfAllNonMigoUnitsValue> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

}  // namespace Trovane
