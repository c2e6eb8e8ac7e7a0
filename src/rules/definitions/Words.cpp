/*
 * Gives the words that cards are written in. Each word builds a task, value or condition and
 * returns it without acting on the game itself; the work is done when the engine gets to that
 * object. Operands travel as `Arg`, so a fixed number, a value or an owner can stand in the same
 * place, and an empty `Arg` stands for one that is not given.
 */
#include "rules/definitions/Words.h"

#include "rules/core/WarpedTwin.h"
#include "rules/effects/AttackBoostTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/MovementTasks.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ArtifactConditions.h"
#include "rules/engine/ControlFlowTasks.h"
#include "rules/engine/EntityConditions.h"
#include "rules/engine/EntityValues.h"
#include "rules/engine/RunConditions.h"

namespace Trovane::Definitions {

TaskPtr If(const ConditionPtr& condition, TaskList then, TaskList otherwise) {
  return Make<ConditionalTask>(condition, std::move(then), std::move(otherwise));
}

// The word takes the count first, but `LoopTask` takes the tasks first.
TaskPtr Repeat(Arg times, TaskList tasks) { return Make<LoopTask>(std::move(tasks), std::move(times)); }

TaskPtr GainMult(Arg amount, Arg source) { return Make<GainGlobalMultTask>(std::move(amount), std::move(source)); }

TaskPtr GainMiniDice(Arg amount, Arg source) { return Make<GainMiniDiceTask>(std::move(amount), std::move(source)); }

TaskPtr GainShopTokens(Arg amount, Arg source) { return Make<GainShopTokenTask>(std::move(amount), std::move(source)); }

TaskPtr GainBudge(Arg source) { return Make<GainBudgeTask>(std::move(source)); }

// What the cards call a chrono is a reroll in the engine's tasks.
TaskPtr GainChrono(Arg source) { return Make<GainRerollTask>(std::move(source)); }

TaskPtr MultiplyMult(Arg factor, Arg source) {
  return Make<MultiplyGlobalMultTask>(std::move(factor), std::move(source));
}

TaskPtr GainShopRarity(Arg amount) {
  return Make<EncounterValueOperationTask>(EncounterValue::ShopRarity, Operation::Add, std::move(amount));
}

// The amount is given as a positive number: `SpendBudge(2)` subtracts 2.
TaskPtr SpendBudge(int amount) {
  return Make<EncounterValueOperationTask>(EncounterValue::BudgeToken, Operation::Subtract, amount);
}

TaskPtr GiveAttack(Arg invader, Arg amount, Arg source) {
  return Make<GiveEntityAddedValueTask>(std::move(invader), std::move(amount), std::move(source));
}

TaskPtr GiveAttackToAll(Arg amount, Arg source) {
  // The second operand is left empty on purpose of position: the source has to be the third.
  return Make<GiveAttackToAllInvadersTask>(std::move(amount), Arg(), std::move(source));
}

TaskPtr GiveAttackToRandom(Arg amount, Arg source) {
  return Make<GiveRandomInvaderAttackTask>(std::move(amount), std::move(source));
}

TaskPtr Spawn(Arg invader, Arg from, Arg addedAttack) {
  return Make<SpawnInRandomEmptyTileTask>(std::move(invader), std::move(from), std::move(addedAttack));
}

TaskPtr ScoreAgain(Arg times) {
  // The number is added to what the scoring task already has, so cards that give 1 and 2 raise its
  // repeat amount by 3 together.
  return Make<ModTask>(ArgKey::RepeatAmount, Operation::Add, std::move(times), NearestTask<ScoreEntityTask>());
}

ValuePtr AttackOf(Arg invader) { return Make<EntityCurrentValue>(std::move(invader)); }

ConditionPtr Holds(ArtifactName artifact) { return Make<HasArtifactCondition>(artifact); }

// Tests for exactly 0, not for 0 or less.
ConditionPtr IsOutOf(EncounterValue token) { return Equals(CounterOf(token), 0); }

ConditionPtr DuringMiniDice() { return Make<IsDuringMiniDiceCondition>(); }

// The invader is read from the innermost running task, so the condition belongs to moments whose
// task carries an `EntityID`.
ConditionPtr InvaderIs(Rarity rarity) { return Make<EntityRarityCondition>(RunningArg(ArgKey::EntityID), rarity); }

// `plain` has to be the plain name, because the twin is looked up from it.
ConditionPtr IsKinOf(const ValuePtr& name, EntityName plain) {
  return AnyOf({Equals(name, plain), Equals(name, WarpedTwinOf(plain))});
}

ConditionPtr InvaderIs(EntityName name) { return Equals(Make<EntityNameValue>(RunningArg(ArgKey::EntityID)), name); }

ConditionPtr InvaderIsKinOf(EntityName plain) {
  return IsKinOf(Make<EntityNameValue>(RunningArg(ArgKey::EntityID)), plain);
}

// The kind of task is tested along with the argument, since `Value` alone does not say that a
// shield is meant. In a shield task true means given and false means broken.
ConditionPtr ShieldIsGiven() { return AllOf({IsRunning<EntityShieldTask>(), Equals(RunningArg(ArgKey::Value), true)}); }

ConditionPtr ShieldIsBroken() {
  return AllOf({IsRunning<EntityShieldTask>(), Equals(RunningArg(ArgKey::Value), false)});
}

}  // namespace Trovane::Definitions
