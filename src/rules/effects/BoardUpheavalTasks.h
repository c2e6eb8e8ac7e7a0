#pragma once

#include "rules/engine/Task.h"

// Tasks that fill, clear or rearrange the board.

namespace Trovane {

/// Launches a copy of a dead invader, with the attack it had gained, onto a random cell.
class DeadRingerTask final : public Task<DeadRingerTask> {
 public:
  using Task::Task;
  explicit DeadRingerTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

/// Spawns a random common invader.
class PandoraBoxTask final : public Task<PandoraBoxTask> {
 public:
  using Task::Task;
  PandoraBoxTask() = default;
  Routine Execute() override;
};

/// Spawns a random warped invader.
class StrangePortalTask final : public Task<StrangePortalTask> {
 public:
  using Task::Task;
  StrangePortalTask() = default;
  Routine Execute() override;
};

/// Deals the invaders out anew over the cells that they occupy.
class LandlordTask final : public Task<LandlordTask> {
 public:
  using Task::Task;
  LandlordTask() = default;
  Routine Execute() override;
};

/// Swaps the lowest two invaders of the artifact's column, and gives attack to both.
class TeleporterTask final : public Task<TeleporterTask> {
 public:
  using Task::Task;
  TeleporterTask(Arg position, Arg amount)
      : Task({{ArgKey::Value, std::move(position)}, {ArgKey::Amount, std::move(amount)}}) {}
  Routine Execute() override;
};

/// Runs the spawn and purchase effects of the bottom row again.
class TableflipperTask final : public Task<TableflipperTask> {
 public:
  using Task::Task;
  explicit TableflipperTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}
  Routine Execute() override;
};

/// Strikes down every invader on the board, from the bottom row up.
class DestroyAllUnitsTask final : public Task<DestroyAllUnitsTask> {
 public:
  using Task::Task;
  DestroyAllUnitsTask() = default;
  Routine Execute() override;
};

/// Eats the highest built tile of a column, if it is empty, for shop tokens and shop rarity.
class WorldEaterTask final : public Task<WorldEaterTask> {
 public:
  using Task::Task;
  WorldEaterTask(Arg position, Arg source)
      : Task({{ArgKey::Value, std::move(position)}, {ArgKey::ModelID, std::move(source)}}) {}
  Routine Execute() override;
};

}  // namespace Trovane
