#pragma once

#include "rules/engine/Task.h"

namespace Trovane {

/// Moves an invader to an empty cell. Afterwards `SourceCoord` holds the cell that it left.
class MoveEntityTask final : public Task<MoveEntityTask> {
 public:
  using Task::Task;
  MoveEntityTask(Arg entityID, Arg coord, bool isJumpVisual = false, bool isSlow = false, bool isNoTrigger = false);
  Routine Execute() override;
  auto Fields() { return std::tie(_isJumpVisual, _isSlow, _isNoTrigger); }

 private:
  bool _isJumpVisual = false;
  bool _isSlow = false;
  bool _isNoTrigger = false;
};

/// Exchanges the invaders on two cells, which counts as two moves once both have arrived.
class SwapTask final : public Task<SwapTask> {
 public:
  using Task::Task;
  SwapTask(Arg coord, Arg coord2);
  Routine Execute() override;
};

/// Gravity: invaders sink into the empty cells below them, lowest first.
class UpdateInvaderPositionsTask final : public Task<UpdateInvaderPositionsTask> {
 public:
  using Task::Task;
  UpdateInvaderPositionsTask() = default;
  Routine Execute() override;
};

/// Creates an invader on a random free cell, the source cell last of all. With no room it raises `OverflowGrid`.
class SpawnInRandomEmptyTileTask final : public Task<SpawnInRandomEmptyTileTask> {
 public:
  using Task::Task;
  explicit SpawnInRandomEmptyTileTask(Arg entityName, Arg sourceCoord = {}, Arg addedValue = {});
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

/// Moves an invader to a random free cell of another column.
class MoveToRandomEmptyTileTask final : public Task<MoveToRandomEmptyTileTask> {
 public:
  using Task::Task;
  explicit MoveToRandomEmptyTileTask(Arg modelID);
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

}  // namespace Trovane
