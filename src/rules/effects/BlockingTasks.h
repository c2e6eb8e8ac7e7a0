#pragma once

#include "rules/engine/Task.h"

namespace Trovane {

class SetAllArtifactsUnblockedTask final : public Task<SetAllArtifactsUnblockedTask> {
 public:
  using Task::Task;
  SetAllArtifactsUnblockedTask() = default;
  Routine Execute() override;
};

class SetAllUnitsUnblockedTask final : public Task<SetAllUnitsUnblockedTask> {
 public:
  using Task::Task;
  SetAllUnitsUnblockedTask() = default;
  Routine Execute() override;
};

/// Blocks the artifacts under Xenn's marks or under Tippy, whichever pilot is held.
class SetXennArtifactsBlockedTask final : public Task<SetXennArtifactsBlockedTask> {
 public:
  using Task::Task;
  SetXennArtifactsBlockedTask() = default;
  Routine Execute() override;
};

/// Blocks the artifacts or the invaders in Tippy's area.
class UpdateTippyAreaTask final : public Task<UpdateTippyAreaTask> {
 public:
  using Task::Task;
  UpdateTippyAreaTask() = default;
  Routine Execute() override;
};

/// Tippy moves on to her next area.
class TippyTaskTask final : public Task<TippyTaskTask> {
 public:
  using Task::Task;
  TippyTaskTask() = default;
  Routine Execute() override;
};

/// Xenn moves Sol and Luna to two column slots that neither was on.
class XennTask final : public Task<XennTask> {
 public:
  using Task::Task;
  XennTask() = default;
  Routine Execute() override;
};

/// Works out the pilots' blocking afresh, inside `task`, after it has changed the slots.
Routine ReblockArtifacts(const ATask& task);
/// The same after it has changed the board.
Routine ReblockInvaders(const ATask& task);

}  // namespace Trovane
