#pragma once

#include "rules/core/Operation.h"
#include "rules/engine/Task.h"

namespace Trovane {

/// Changes an invader's charge, up to its maximum. A Voltaic Coil spares half of all spendings.
class EntityChargeTask final : public Task<EntityChargeTask> {
 public:
  using Task::Task;
  EntityChargeTask(Arg entityID, Operation operation, Arg value);
  Routine Execute() override;
};

/// Has the invader's scoring in progress skip its on-score list.
class MakeCostUnpaidTask final : public Task<MakeCostUnpaidTask> {
 public:
  using Task::Task;
  explicit MakeCostUnpaidTask(Arg modelID);
  Routine Execute() override;
};

/// Pays a scoring's cost from the Warped Echoes' charge and then the invader's own, or else leaves it unpaid.
class TryPayChargeCostTask final : public Task<TryPayChargeCostTask> {
 public:
  using Task::Task;
  TryPayChargeCostTask(Arg modelID, Arg value);
  Routine Execute() override;
};

}  // namespace Trovane
