#pragma once

#include "rules/engine/Task.h"

// Tasks that choose artifacts to move, replace, grant or take away.

namespace Trovane {

/// Moves an artifact one column to the right, until it reaches the last.
class DeusExSwapTask final : public Task<DeusExSwapTask> {
 public:
  using Task::Task;
  explicit DeusExSwapTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}
  Routine Execute() override;
};

/// Swaps two random column artifacts. Curses stay where they are.
class TornadoTask final : public Task<TornadoTask> {
 public:
  using Task::Task;
  TornadoTask() = default;
  Routine Execute() override;
};

/// Turns the artifact into a random legendary one of the given level.
class ElixirOfSoulsTask final : public Task<ElixirOfSoulsTask> {
 public:
  using Task::Task;
  ElixirOfSoulsTask(Arg modelID, Arg level)
      : Task({{ArgKey::ModelID, std::move(modelID)}, {ArgKey::Value, std::move(level)}}) {}
  Routine Execute() override;
};

/// The capsule gains experience until it is ripe, and then turns into a random legendary artifact.
class TimeCapsuleTask final : public Task<TimeCapsuleTask> {
 public:
  using Task::Task;
  TimeCapsuleTask(Arg modelID, Arg xp)
      : Task({{ArgKey::ModelID, std::move(modelID)}, {ArgKey::Value, std::move(xp)}}) {}
  Routine Execute() override;
};

/// Puts a random power artifact that the run lacks into a slot.
class CreateRandomPerkTask final : public Task<CreateRandomPerkTask> {
 public:
  using Task::Task;
  explicit CreateRandomPerkTask(Arg position) : Task({{ArgKey::Value, std::move(position)}}) {}
  Routine Execute() override;
};

/// Destroys the first artifact in the three legendary slots.
class DevourTask final : public Task<DevourTask> {
 public:
  using Task::Task;
  DevourTask() = default;
  Routine Execute() override;
};

}  // namespace Trovane
