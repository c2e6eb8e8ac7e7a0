#pragma once

#include "rules/engine/Value.h"

// Conditions on where the run and its turn stand.

namespace Trovane {

struct IsDuringPlayerTurnCondition final : Condition<IsDuringPlayerTurnCondition> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct IsDuringScoringCondition final : Condition<IsDuringScoringCondition> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct IsDuringMiniDiceCondition final : Condition<IsDuringMiniDiceCondition> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct IsDuringBeastModeCondition final : Condition<IsDuringBeastModeCondition> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

/// Rage has caught up with the hearts, and the beast is not yet out.
struct BecomeBeastCondition final : Condition<BecomeBeastCondition> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct IsPilotTributeCondition final : Condition<IsPilotTributeCondition> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

}  // namespace Trovane
