/*
 * Decides which invaders receive a charge, shield or shock, by kind, place or chance. Charges and
 * shields are applied by EntityChargeTask and EntityShieldTask, one awaited invader at a time,
 * while shock is written to the model here. Most conditions are tested at an invader's own turn,
 * so effects of earlier ones are taken into account.
 */
#include "rules/effects/GroupStatusTasks.h"

#include <algorithm>

#include "rules/core/Operation.h"
#include "rules/effects/Candidates.h"
#include "rules/effects/ChargeTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/encounter/EncounterTask.h"

namespace Trovane {
namespace {

std::vector<EntityID> InvadersNamed(const EncounterModel& model, const std::vector<EntityName>& names) {
  return InvadersWhere(
      model, [&](const EntityModel& invader) { return std::ranges::find(names, invader.EntityName()) != names.end(); });
}

// An invader whose maximum is 0 fails too, as 0 < 0 is false, so kinds that hold no charge are
// passed over.
bool HasRoomForCharge(const EntityModel& invader) { return invader.Charge < invader.MaxCharge; }

}  // namespace

Routine GiveEntitiesChargeTask::Execute() {
  for (const EntityID invader : InvadersNamed(Model(), _entityNames)) {
    // Full invaders get the task as well; the limit is left to EntityChargeTask.
    co_await Run<EntityChargeTask>(invader, Operation::Add, 1);
  }
}

Routine GiveEntitiesShieldTask::Execute() {
  for (const EntityID invader : InvadersNamed(Model(), _entityNames)) {
    if (Model().GetEntity(invader).IsShielded || !Grid().IsEntityOnGrid(invader)) continue;
    co_await Run<EntityShieldTask>(invader, true);
  }
}

Routine RechargeAllEntitiesTask::Execute() {
  for (const EntityID invader : InvadersOn(Grid(), Grid().GetAllCoords())) {
    if (HasRoomForCharge(Model().GetEntity(invader))) co_await Run<EntityChargeTask>(invader, Operation::Add, 1);
  }
}

Routine RechargeRandomInvaderAndGiveAttackTask::Execute() {
  const int amount = GetArg<int>(ArgKey::Amount);
  const auto target = PickInvader(Model(), HasRoomForCharge);
  if (!target) co_return;
  co_await Run<EntityChargeTask>(*target, Operation::Add, 1);
  // With an amount of 0 or less the charge is still given, but no attack.
  if (amount > 0) co_await Run<GiveEntityAddedValueTask>(*target, amount, GetArg(ArgKey::SourceCoord));
}

Routine ShieldAndGiveAttackToAllUnitsInColumnTask::Execute() {
  const int position = GetArg<int>(ArgKey::Value);
  const int amount = GetArg<int>(ArgKey::Amount);
  for (const EntityID invader : InvadersOn(Grid(), Grid().GetCoordsInValueColumn(position))) {
    if (!Model().GetEntity(invader).IsShielded) co_await Run<EntityShieldTask>(invader, true);
    // Invaders that already had a shield still gain the attack. The source is the artifact in the
    // column's slot, counted from 0: position 3 reads slot 2.
    co_await Run<GiveEntityAddedValueTask>(invader, amount, Model().ArtifactSlots[position - 1]);
  }
}

Routine SeraphimTask::Execute() {
  for (const EntityID invader : InvadersOn(Grid(), BottomRow())) {
    if (Model().GetEntity(invader).IsShielded) continue;
    co_await Run<EntityShieldTask>(invader, true);
    // Paces the shields one by one; invaders skipped above cost no time.
    co_await Wait(0.05F);
  }
}

Routine ShockRandomInvaderTask::Execute() {
  // Shock is a flag and can't stack, so those already shocked are left out. If none remains, not
  // even the sound is played.
  const auto target = PickInvader(Model(), [](const EntityModel& invader) { return !invader.IsShocked; });
  if (!target) co_return;
  Sound().PlaySound(SoundName::P_Shock);
  Model().GetEntity(*target).IsShocked = true;
  Board().UpdateShock(*target);
  co_await WaitForSeconds(0.1);
}

}  // namespace Trovane
