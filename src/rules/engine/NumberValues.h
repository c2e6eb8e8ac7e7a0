#pragma once

#include <vector>

#include "rules/core/EncounterValue.h"
#include "rules/engine/Value.h"

namespace Trovane {

/// A counter of the run, as the int or the big number that it is.
struct EncounterValueValue final : Value<EncounterValueValue, EncounterValue /*counter*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// The face of the column that is being scored.
struct CurrentActivationValue final : Value<CurrentActivationValue> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// The product, as a big number.
struct MultiplyValue final : Value<MultiplyValue, Arg /*first*/, Arg /*second*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// A share of a number, as a big number.
struct PercentOfValue final : Value<PercentOfValue, Arg /*percent*/, Arg /*whole*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

/// The sum of an int and of values that yield ints.
struct SumValueInt final : Value<SumValueInt, int /*first*/, std::vector<ValuePtr> /*terms*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

}  // namespace Trovane
