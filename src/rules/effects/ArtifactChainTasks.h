#pragma once

#include "rules/engine/Task.h"

// Tasks that trigger, feed or drain another column artifact.

namespace Trovane {

/// Spends a budge to trigger the artifact left of `position`, which gains experience even if it does not fire.
class LeftHandTask final : public Task<LeftHandTask> {
 public:
  using Task::Task;
  LeftHandTask(Arg position, Arg value)
      : Task({{ArgKey::Value, std::move(position)}, {ArgKey::Amount, std::move(value)}}) {}
  Routine Execute() override;
};

/// Triggers another column artifact at random, and gives it `amount` experience.
class SolmanTask final : public Task<SolmanTask> {
 public:
  using Task::Task;
  SolmanTask(Arg artifact, Arg amount)
      : Task({{ArgKey::ModelID, std::move(artifact)}, {ArgKey::Amount, std::move(amount)}}) {}
  Routine Execute() override;
};

/// Spends a budge to trigger a random column artifact, never the first.
class UniverseTask final : public Task<UniverseTask> {
 public:
  using Task::Task;
  explicit UniverseTask(Arg artifact) : Task({{ArgKey::ModelID, std::move(artifact)}}) {}
  Routine Execute() override;
};

class SpendBudgeToTriggerRandomArtifactTask final : public Task<SpendBudgeToTriggerRandomArtifactTask> {
 public:
  using Task::Task;
  explicit SpendBudgeToTriggerRandomArtifactTask(Arg source) : Task({{ArgKey::SourceCoord, std::move(source)}}) {}
  Routine Execute() override;
};

/// Gives experience to the artifacts on either side, the left one first.
class UltraCoolantTask final : public Task<UltraCoolantTask> {
 public:
  using Task::Task;
  UltraCoolantTask(Arg modelID, Arg amount)
      : Task({{ArgKey::ModelID, std::move(modelID)}, {ArgKey::Amount, std::move(amount)}}) {}
  Routine Execute() override;
};

/// Takes two levels from the artifact on the left, if it can spare them, to multiply the global multiplier.
class RedSpiceTask final : public Task<RedSpiceTask> {
 public:
  using Task::Task;
  explicit RedSpiceTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}
  Routine Execute() override;
};

}  // namespace Trovane
