#pragma once

#include "rules/engine/Task.h"

namespace Trovane {

/// Has an artifact act, unless it is blocked. Afterwards `IsTriggered` says whether that counted as a trigger.
class ProcessArtifactTask final : public Task<ProcessArtifactTask> {
 public:
  using Task::Task;
  explicit ProcessArtifactTask(Arg modelID, bool setUsed = false, bool isTurnBeginsProcess = false);
  Routine Execute() override;
  auto Fields() { return std::tie(_isTurnBeginsProcess); }

 private:
  Routine RunEncores(ArtifactID id);

  bool _isTurnBeginsProcess = false;
};

class SetArtifactUsedTask final : public Task<SetArtifactUsedTask> {
 public:
  using Task::Task;
  SetArtifactUsedTask(Arg modelID, Arg value);
  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
};

/// Flashes an artifact whose effect is carried out elsewhere. It is not a trigger.
class ProcessArtifactVisualTask final : public Task<ProcessArtifactVisualTask> {
 public:
  using Task::Task;
  explicit ProcessArtifactVisualTask(Arg modelID, bool setUsed = false);
  Routine Execute() override;
};

/// Triggers the column artifact at a position, if there is one that may be triggered.
class ForceTriggerArtifactAtPositionTask final : public Task<ForceTriggerArtifactAtPositionTask> {
 public:
  using Task::Task;
  explicit ForceTriggerArtifactAtPositionTask(Arg position, Arg source = {}, bool isSpendBudge = false,
                                              bool isResetToLevel = false);
  Routine Execute() override;
  auto Fields() { return std::tie(_isSpendBudge, _isResetToLevel); }

 private:
  bool _isSpendBudge = false;
  bool _isResetToLevel = false;
};

}  // namespace Trovane
