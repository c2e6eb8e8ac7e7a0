/*
 * Charge is changed through `EntityChargeTask`, which also applies the artifacts that react to
 * spending. `TryPayChargeCostTask` collects a cost from the Warped Echoes first and from the payer
 * last. A cost that cannot be met is recorded on the payer's `CostIsPaidStack`, so these tasks
 * must run while that entity is being scored.
 */
#include "rules/effects/ChargeTasks.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/OperationRunner.h"

namespace Trovane {
namespace {

constexpr double VoltaicCoilSpendChance = 0.5;

// The last entry belongs to the innermost scoring under way; earlier entries are left alone.
void LeaveCostUnpaid(EntityModel& entity) {
  if (entity.CostIsPaidStack.empty()) throw std::logic_error(entity.ID.ToString() + " is not being scored");
  entity.CostIsPaidStack.back() = false;
}

}  // namespace

EntityChargeTask::EntityChargeTask(Arg entityID, Operation operation, Arg value)
    : Task({{ArgKey::EntityID, std::move(entityID)},
            {ArgKey::Operation, operation},
            {ArgKey::Value, std::move(value)}}) {}

Routine EntityChargeTask::Execute() {
  const auto id = GetArg<EntityID>(ArgKey::EntityID);
  const auto operation = GetArg<Operation>(ArgKey::Operation);
  const int amount = GetArg<int>(ArgKey::Value);
  const bool isSpending = operation == Operation::Subtract;
  // The generator is drawn from only when charge is being spent and the artifact is held. A draw
  // above 0.5 leaves the charge as it was.
  if (isSpending && Model().HasArtifact(ArtifactName::VoltaicCoil) && Rng().NextDouble() > VoltaicCoilSpendChance) {
    co_return;
  }

  EntityModel& entity = Model().GetEntity(id);
  const int before = entity.Charge;
  entity.Charge = std::min(*OperationRunner::DoOperation(before, amount, operation).Peek<int>(), entity.MaxCharge);

  // This is the actual change, not the amount asked for: going from 5 to 3 gives 2, and a gain
  // gives a negative number.
  const int spent = WrappingSubtract(before, entity.Charge);
  const bool isEcho = id.EntityName == EntityName::Echo || id.EntityName == EntityName::WarpedEcho;
  if (isSpending && spent > 0 && isEcho && Model().HasArtifact(ArtifactName::EchoMax)) {
    co_await Run<GainGlobalMultTask>(spent, id);
  }
  // The figure's breath reads the charge every frame, so only the icon is told.
  if (Grid().IsEntityOnGrid(id)) Board().UpdateChargeIcon(id);
}

MakeCostUnpaidTask::MakeCostUnpaidTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}

Routine MakeCostUnpaidTask::Execute() {
  LeaveCostUnpaid(Model().GetEntity(GetArg<EntityID>(ArgKey::ModelID)));
  return {};
}

TryPayChargeCostTask::TryPayChargeCostTask(Arg modelID, Arg value)
    : Task({{ArgKey::ModelID, std::move(modelID)}, {ArgKey::Value, std::move(value)}}) {}

Routine TryPayChargeCostTask::Execute() {
  EntityModel& payer = Model().GetEntity(GetArg<EntityID>(ArgKey::ModelID));
  int owed = GetArg<int>(ArgKey::Value);

  auto echoes = Grid().GetAllEntities();
  std::erase_if(echoes, [](EntityID id) { return id.EntityName != EntityName::WarpedEcho; });
  for (const EntityID echo : Randomize(echoes, Rng())) {
    if (owed == 0) co_return;
    // The charge is read before the spend alters it. The echo's share counts as paid even if
    // `VoltaicCoil` then spares its charge.
    const int charge = Model().GetEntity(echo).Charge;
    if (charge == 0) continue;
    co_await Run<EntityChargeTask>(echo, Operation::Subtract, std::min(charge, owed));
    // With 5 owed and echoes holding 2 and 4, the first leaves 3 owed, the second gives 3 of its
    // 4, and the payer spends nothing.
    if (charge >= owed) co_return;
    owed -= charge;
  }

  // What the echoes gave stays spent, even if the rest cannot be paid.
  if (payer.Charge < owed) {
    LeaveCostUnpaid(payer);
  } else if (owed != 0) {
    co_await Run<EntityChargeTask>(payer.ID, Operation::Subtract, owed);
  }
}

}  // namespace Trovane
