#pragma once

#include "rules/engine/Task.h"

namespace Trovane {

/// Gives a shield or breaks it. Afterwards `Coord` holds the invader's cell.
class EntityShieldTask final : public Task<EntityShieldTask> {
 public:
  using Task::Task;
  EntityShieldTask(Arg entityID, Arg value);
  Routine Execute() override;
};

/// Shields an invader that has no shield, and gives it some attack with it.
class GiveRandomInvaderShieldTask final : public Task<GiveRandomInvaderShieldTask> {
 public:
  using Task::Task;
  explicit GiveRandomInvaderShieldTask(Arg addedValue = 0);
  Routine Execute() override;
};

/// Gives an invader on the board attack for good.
class GiveEntityAddedValueTask final : public Task<GiveEntityAddedValueTask> {
 public:
  using Task::Task;
  GiveEntityAddedValueTask(Arg entityID, Arg value, Arg source = {});
  Routine Execute() override;
};

/// Gives attack to the four neighbours of a cell.
class IncreaseAttackWithAdjacentTask final : public Task<IncreaseAttackWithAdjacentTask> {
 public:
  using Task::Task;
  IncreaseAttackWithAdjacentTask(Arg coord, Arg amount, bool isNonToken = false);
  Routine Execute() override;
  auto Fields() { return std::tie(_isNonToken); }

 private:
  bool _isNonToken = false;
};

}  // namespace Trovane
