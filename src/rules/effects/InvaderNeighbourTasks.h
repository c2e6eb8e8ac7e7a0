#pragma once

#include "rules/engine/Task.h"

// Tasks by which an invader acts on those around it.

namespace Trovane {

/// Runs the death effects of a cell's neighbours, who stay alive.
class GhostTask final : public Task<GhostTask> {
 public:
  using Task::Task;
  explicit GhostTask(Arg coord) : Task({{ArgKey::Coord, std::move(coord)}}) {}
  Routine Execute() override;
};

/// Runs the spawn effects of a cell's neighbours again.
class KingTask final : public Task<KingTask> {
 public:
  using Task::Task;
  explicit KingTask(Arg coord) : Task({{ArgKey::Coord, std::move(coord)}}) {}
  Routine Execute() override;
};

/// Swallows the invader below, for its attack and a shop token.
class LeviathanTask final : public Task<LeviathanTask> {
 public:
  using Task::Task;
  explicit LeviathanTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}
  Routine Execute() override;
};

/// Swallows the invader below for its attack, and spits a copy of it onto a random cell.
class WarpedLeviathanTask final : public Task<WarpedLeviathanTask> {
 public:
  using Task::Task;
  explicit WarpedLeviathanTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}
  Routine Execute() override;
};

/// Each invader to the left in the row gains a percentage of its own attack.
class WarpedOculusTask final : public Task<WarpedOculusTask> {
 public:
  using Task::Task;
  explicit WarpedOculusTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

/// The virus gains the attack of the invader below it.
class WarpedVirusTask final : public Task<WarpedVirusTask> {
 public:
  using Task::Task;
  explicit WarpedVirusTask(Arg source) : Task({{ArgKey::SourceCoord, std::move(source)}}) {}
  Routine Execute() override;
};

/// An invader gains the attack of its strongest neighbour.
class UsurperTask final : public Task<UsurperTask> {
 public:
  using Task::Task;
  UsurperTask(Arg modelID, Arg unitID)
      : Task({{ArgKey::ModelID, std::move(modelID)}, {ArgKey::EntityID, std::move(unitID)}}) {}
  Routine Execute() override;
};

}  // namespace Trovane
