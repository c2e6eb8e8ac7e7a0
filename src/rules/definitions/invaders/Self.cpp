/*
 * Turns the invader that a definition speaks of into values, conditions, tasks and effect
 * builders, each made with `*this` as an argument. Calling these methods changes nothing in the
 * run: they build objects that go into the lists of an `EntityDefinition`, and the engine runs or
 * reads those later. The payment helpers belong in an on-score cost list and build on one another,
 * from `PayCharge` up to `PayWithShieldIf`. The free functions at the end work on a finished list
 * or a finished definition.
 */
#include "rules/definitions/invaders/Self.h"

#include <utility>

#include "rules/effects/ChargeTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/effects/MovementTasks.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/engine/EntityConditions.h"
#include "rules/engine/EntityValues.h"

namespace Trovane::Definitions::Invaders {

ValuePtr Self::Value() const { return AttackOf(*this); }

ValuePtr Self::Cell() const { return Make<EntityCoordValue>(*this); }

ValuePtr Self::Column() const { return Make<EntityColumnValue>(*this); }

ConditionPtr Self::IsInBottomRow() const { return Equals(Make<EntityRowValue>(*this), 1); }

ConditionPtr Self::IsShielded() const { return Make<IsEntityShieldedCondition>(*this); }

TaskPtr Self::GainAttack(Arg amount) const { return GiveAttack(*this, std::move(amount)); }

// The cell is a value, not a fixed place, so this also works after `Destroy()` in the same list or
// from an on-destroy list.
TaskPtr Self::Launch(EntityName invader, Arg addedAttack) const {
  return Spawn(invader, Cell(), std::move(addedAttack));
}

TaskPtr Self::Move() const { return Make<MoveToRandomEmptyTileTask>(*this); }

TaskPtr Self::Destroy() const { return Make<DestroyEntityTask>(*this); }

TaskPtr Self::DestroyIfDrained() const { return If(Equals(Make<EntityChargeValue>(*this), 0), {Destroy()}); }

TaskPtr Self::PayCharge(int amount) const { return Make<TryPayChargeCostTask>(*this, amount); }

// Paying no charge is still a payment: effects see it, and it shuffles the warped echoes.
TaskList Self::PayWithLife() const { return {Destroy(), PayCharge(0)}; }

// A failed condition marks the cost as unpaid. A bare `If` without that second branch would let
// the scoring go on as if the price had been met.
TaskPtr Self::PayIf(const ConditionPtr& condition, TaskList price) const {
  return If(condition, std::move(price), {Make<MakeCostUnpaidTask>(*this)});
}

// Both must hold: an invader in the right place but without a shield has nothing to pay with, and
// its cost becomes unpaid.
TaskPtr Self::PayWithShieldIf(const ConditionPtr& condition) const {
  return PayIf(AllOf({condition, IsShielded()}), {Make<EntityShieldTask>(*this, false), PayCharge(0)});
}

// The qualified name picks the free `After`, not the one inherited from `Owner` that `OnTurnStart`
// uses.
EffectBuilder Self::Destruction() const { return Trovane::After<DestroyEntityTask>().If(Is(ArgKey::EntityID)); }

// Without the filter on the entity argument, this would answer the scoring of other invaders too.
EffectBuilder Self::BeforeScoring() const { return Before<ScoreEntityTask>().If(Is(ArgKey::EntityID)); }

EffectBuilder Self::OnTurnStart() const { return After<StartTurnTask>(); }

// `onlyIf` guards the whole list, the repeat included.
TriggerEffect Self::EveryTurn(const TaskList& tasks, ConditionPtr onlyIf) const {
  return OnTurnStart().If(std::move(onlyIf)).Run(RepeatedBySkyArbiter(tasks));
}

namespace {

// A copy of each task, down to the lists among its arguments, so that the repeat shares no task with the first run.
TaskList CopyOf(const TaskList& tasks) {
  TaskList copies;
  copies.reserve(tasks.size());
  for (const TaskPtr& task : tasks) {
    std::unique_ptr<ATask> copy = task->DeepClone();
    for (const ArgKey key : Members<ArgKey>()) {
      // Lists inside a task are copied in turn, however deep. For an `If` that holds two launches,
      // the copy gets its own `If` and its own two launches.
      if (const auto inner = copy->TryGetArg<TaskList>(key)) copy->SetArg(key, CopyOf(*inner));
    }
    copies.push_back(std::move(copy));
  }
  return copies;
}

}  // namespace

TaskList RepeatedBySkyArbiter(TaskList tasks) {
  // The copy is made before the `If` is appended, so the repeat does not contain itself: {A, B}
  // becomes {A, B, If(held, {A', B'})}.
  tasks.push_back(If(Holds(ArtifactName::SkyArbiter), CopyOf(tasks)));
  return tasks;
}

EntityDefinition Recharging(int charges, EntityDefinition invader) {
  return Recharging(charges, charges, std::move(invader));
}

// These four fields are overwritten, so a charge written in the braces of the definition passed in
// is lost.
EntityDefinition Recharging(int charges, int startingCharge, EntityDefinition invader) {
  invader.MaxCharge = charges;
  invader.StartingCharge = startingCharge;
  invader.IsRecharging = true;
  invader.HasFullChargeIcon = true;
  return invader;
}

}  // namespace Trovane::Definitions::Invaders
