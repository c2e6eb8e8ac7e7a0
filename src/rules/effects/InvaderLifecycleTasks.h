#pragma once

#include "rules/engine/Task.h"

namespace Trovane {

/// The only way onto the board. From `MiddleOfTask` on, `EntityID` holds the new invader.
class CreateEntityTask final : public Task<CreateEntityTask> {
 public:
  using Task::Task;
  CreateEntityTask(Arg entityName, Arg coord, Arg sourceCoord = {}, Arg addedValue = {}, bool isBuy = false);
  Routine Execute() override;
  auto Fields() { return std::tie(_isBuy); }

 private:
  bool _isBuy = false;
};

/// The only way off the board for good. Afterwards `Coord` holds the cell on which the invader stood.
class DestroyEntityTask final : public Task<DestroyEntityTask> {
 public:
  using Task::Task;
  explicit DestroyEntityTask(Arg entityID);
  Routine Execute() override;
};

class ProcessEntityOnBuyTask final : public Task<ProcessEntityOnBuyTask> {
 public:
  using Task::Task;
  explicit ProcessEntityOnBuyTask(Arg modelID);
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

class ProcessEntityOnSpawnTask final : public Task<ProcessEntityOnSpawnTask> {
 public:
  using Task::Task;
  explicit ProcessEntityOnSpawnTask(Arg modelID);
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

/// Runs an invader's on-death list and all that feeds on a death. Death Rattle makes it all happen twice.
class ProcessEntityOnDestroyTask final : public Task<ProcessEntityOnDestroyTask> {
 public:
  using Task::Task;
  explicit ProcessEntityOnDestroyTask(Arg modelID);
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;

 private:
  Routine PayArtifacts(EntityID dead);
  Routine PayWarpedInvaders(EntityID dead);
};

}  // namespace Trovane
