#pragma once

#include "rules/engine/Value.h"

// Values that read the dice tray and the draft.

namespace Trovane {

struct AmountOfFrozenDiceValue final : Value<AmountOfFrozenDiceValue> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

struct AmountOfFrozenItemsValue final : Value<AmountOfFrozenItemsValue> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// The index of any of the active dice.
struct RandomDiceValue final : Value<RandomDiceValue> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

}  // namespace Trovane
