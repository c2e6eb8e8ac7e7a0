#pragma once

#include "rules/engine/Task.h"

// Tasks that choose which invaders are charged, shielded or shocked.

namespace Trovane {

/// Gives a charge to every invader of the listed kinds, full or not.
class GiveEntitiesChargeTask final : public Task<GiveEntitiesChargeTask> {
 public:
  using Task::Task;
  explicit GiveEntitiesChargeTask(std::vector<EntityName> entityNames) : _entityNames(std::move(entityNames)) {}
  Routine Execute() override;
  auto Fields() { return std::tie(_entityNames); }

 private:
  // Beside the arguments rather than among them, since an argument holds no list; it is copied and saved the same.
  std::vector<EntityName> _entityNames;
};

/// Shields the invaders of the listed kinds that stand on the board without a shield.
class GiveEntitiesShieldTask final : public Task<GiveEntitiesShieldTask> {
 public:
  using Task::Task;
  explicit GiveEntitiesShieldTask(std::vector<EntityName> entityNames) : _entityNames(std::move(entityNames)) {}
  Routine Execute() override;
  auto Fields() { return std::tie(_entityNames); }

 private:
  // As for the charge: an argument holds no list.
  std::vector<EntityName> _entityNames;
};

/// Gives a charge to each invader on the board that has room for one.
class RechargeAllEntitiesTask final : public Task<RechargeAllEntitiesTask> {
 public:
  using Task::Task;
  RechargeAllEntitiesTask() = default;
  Routine Execute() override;
};

/// A random invader with room for a charge gains one, and the attack with it.
class RechargeRandomInvaderAndGiveAttackTask final : public Task<RechargeRandomInvaderAndGiveAttackTask> {
 public:
  using Task::Task;
  explicit RechargeRandomInvaderAndGiveAttackTask(Arg amount, Arg source = {})
      : Task({{ArgKey::Amount, std::move(amount)}, {ArgKey::SourceCoord, std::move(source)}}) {}
  Routine Execute() override;
};

/// Fortifies the column of the artifact at `position`, from the bottom up.
class ShieldAndGiveAttackToAllUnitsInColumnTask final : public Task<ShieldAndGiveAttackToAllUnitsInColumnTask> {
 public:
  using Task::Task;
  ShieldAndGiveAttackToAllUnitsInColumnTask(Arg position, Arg amount)
      : Task({{ArgKey::Value, std::move(position)}, {ArgKey::Amount, std::move(amount)}}) {}
  Routine Execute() override;
};

/// Shields the bottom row, from the left.
class SeraphimTask final : public Task<SeraphimTask> {
 public:
  using Task::Task;
  SeraphimTask() = default;
  Routine Execute() override;
};

/// A random invader that is not shocked yet loses its next scoring.
class ShockRandomInvaderTask final : public Task<ShockRandomInvaderTask> {
 public:
  using Task::Task;
  ShockRandomInvaderTask() = default;
  Routine Execute() override;
};

}  // namespace Trovane
