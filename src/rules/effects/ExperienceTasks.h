#pragma once

#include "rules/engine/Task.h"

namespace Trovane {

/// Gives every held column artifact experience, oldest model first.
class GiveAllArtifactsXPTask final : public Task<GiveAllArtifactsXPTask> {
 public:
  using Task::Task;
  explicit GiveAllArtifactsXPTask(Arg value, Arg source = {});
  Routine Execute() override;
};

/// Gives a column artifact experience, and as many levels as that pays for. Curses learn nothing.
class GiveArtifactXPTask final : public Task<GiveArtifactXPTask> {
 public:
  using Task::Task;
  GiveArtifactXPTask(Arg modelID, Arg value, Arg source = {});
  Routine Execute() override;
};

/// Raises an artifact of any kind by one level, unless it is a curse or a placeholder.
class LevelUpArtifactTask final : public Task<LevelUpArtifactTask> {
 public:
  using Task::Task;
  explicit LevelUpArtifactTask(Arg modelID);
  Routine Execute() override;
};

/// Raises every starter that the run has had, held or not.
class LevelUpStarterArtifactTask final : public Task<LevelUpStarterArtifactTask> {
 public:
  using Task::Task;
  LevelUpStarterArtifactTask() = default;
  Routine Execute() override;
};

}  // namespace Trovane
