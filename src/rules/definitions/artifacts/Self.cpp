/*
 * Builds the values, tasks and triggers with which the artifact definitions speak about their own
 * card. Nothing is carried out here: each method returns a description tied to this artifact's ID,
 * which is worked out when the game runs it. The column triggers rest on Position, so they follow
 * the slot the artifact is in at that time, and the Any variants pass an empty Arg() instead.
 * Powers that work once per turn combine ArmForThisTurn with RearmEveryTurn.
 */
#include "rules/definitions/artifacts/Self.h"

#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/ChargeTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/encounter/DiceConditions.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/engine/ArtifactValues.h"
#include "rules/engine/ControlFlowTasks.h"
#include "rules/engine/EntityValues.h"
#include "rules/engine/GridConditions.h"
#include "rules/engine/MarkerTasks.h"
#include "rules/panels/Dice.h"

namespace Trovane::Definitions::Artifacts {

ValuePtr Self::Value() const { return Make<ArtifactCurrentValue>(*this); }

ValuePtr Self::Position() const { return Make<ArtifactPositionValue>(*this); }

ValuePtr Self::BottomInvader() const { return Make<FirstEntityInColumnValue>(Position()); }

// Asks about the same column as BottomInvader; test it first wherever that column may be empty.
ConditionPtr Self::HasBottomInvader() const { return Make<HasFirstEntityInColumnValue>(Position()); }

TaskPtr Self::Process() const { return Make<ProcessArtifactTask>(*this); }

TaskPtr Self::ProcessAtTurnStart() const {
  return Make<ProcessArtifactTask>(*this, /*setUsed=*/false, /*isTurnBeginsProcess=*/true);
}

TaskPtr Self::Flash() const { return Make<ProcessArtifactVisualTask>(*this); }

TaskPtr Self::Destroy() const { return Make<DestroyArtifactTask>(*this); }

// The ModelID test keeps the destruction of other artifacts from matching.
EffectBuilder Self::Destruction() const { return Trovane::After<DestroyArtifactTask>().If(Is(ArgKey::ModelID)); }

EffectBuilder Self::OnTurnStart() const { return After<StartTurnTask>(); }

EffectBuilder Self::OnLevelUp() const { return After<LevelUpArtifactTask>().If(Is(ArgKey::ModelID)); }

EffectBuilder Self::OnStarRolled() const {
  return After<RollIntoValueTask>().If(Equals(RunningArg(ArgKey::Value), Dice::StarFace));
}

EffectBuilder Self::OnChargeSpent() const {
  return After<EntityChargeTask>().If(Equals(RunningArg(ArgKey::Operation), Operation::Subtract));
}

// Fires while the column is being scored, whereas BeforeColumnScored fires ahead of it, in time to
// change what the scoring will use.
EffectBuilder Self::OnColumnScored() const { return At(Trigger::MiddleOfTask, Make<ScoreColumnCondition>(Position())); }

EffectBuilder Self::BeforeColumnScored() const { return At(Trigger::PreTask, Make<ScoreColumnCondition>(Position())); }

EffectBuilder Self::OnPair() const { return At(Trigger::MiddleOfTask, Make<PairOfDiceCondition>(Position())); }

EffectBuilder Self::OnTriple() const { return At(Trigger::MiddleOfTask, Make<TripleOfDiceCondition>(Position())); }

EffectBuilder Self::OnQuadruple() const {
  return At(Trigger::MiddleOfTask, Make<QuadrupleOfDiceCondition>(Position()));
}

EffectBuilder Self::OnAnyPair() const { return At(Trigger::MiddleOfTask, Make<PairOfDiceCondition>(Arg())); }

EffectBuilder Self::OnAnyTriple() const { return At(Trigger::MiddleOfTask, Make<TripleOfDiceCondition>(Arg())); }

EffectBuilder Self::OnAnyQuadruple() const { return At(Trigger::MiddleOfTask, Make<QuadrupleOfDiceCondition>(Arg())); }

// Two end pairs at one moment retire it as one pair testing either would; saved runs and the digests hold this shape.
TaskPtr Self::ArmForThisTurn(EffectBuilder moment) const {
  // The armed effect goes away after one firing, when the artifact is destroyed, or when the turn
  // ends, whichever comes first.
  return Make<AddTriggerEffectTask>(std::move(moment)
                                        .Once()
                                        .Until(Destruction())
                                        .Until(Trovane::After<ProcessEndTurnTask>())
                                        .Run(Make<ProcessArtifactTask>(*this, /*setUsed=*/true)));
}

// The mark is cleared before the new effect is armed. As this happens only when a turn ends, it
// does not cover the turn in which the artifact arrives.
TriggerEffect Self::RearmEveryTurn(EffectBuilder moment) const {
  return After<ProcessEndTurnTask>().Run(Make<SetArtifactUsedTask>(*this, false), ArmForThisTurn(std::move(moment)));
}

}  // namespace Trovane::Definitions::Artifacts
