/*
 * Answers questions about the run from its state at the moment of asking. The phase comes from the
 * host, the rest from the model.
 */
#include "rules/engine/RunConditions.h"

#include "rules/core/EncounterModel.h"
#include "rules/engine/TaskEngine.h"

namespace Trovane {

bool IsDuringPlayerTurnCondition::IsSatisfied(TaskEngine& engine) const {
  return engine.Host().CurrentPhase() == Phase::Player;
}

bool IsDuringScoringCondition::IsSatisfied(TaskEngine& engine) const { return engine.Model().IsDuringScoring; }

bool IsDuringMiniDiceCondition::IsSatisfied(TaskEngine& engine) const { return engine.Model().IsDuringMiniDice; }

bool IsDuringBeastModeCondition::IsSatisfied(TaskEngine& engine) const { return engine.Model().IsBeastMode; }

bool BecomeBeastCondition::IsSatisfied(TaskEngine& engine) const {
  const EncounterModel& model = engine.Model();
  // Equality is enough: Rage 3 against Hearts 3 holds, 2 against 3 does not. In beast mode it is
  // false whatever the counters say.
  return !model.IsBeastMode && model.GetIntValue(EncounterValue::Rage) >= model.GetIntValue(EncounterValue::Hearts);
}

bool IsPilotTributeCondition::IsSatisfied(TaskEngine& engine) const { return engine.Model().IsPilotTribute(); }

}  // namespace Trovane
