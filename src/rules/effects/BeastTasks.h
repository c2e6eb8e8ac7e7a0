#pragma once

#include "rules/engine/Task.h"

// The Hemophage's rule: when rage reaches the hearts, every die repeats for this turn and three more.

namespace Trovane {

/// Keeps rage within the hearts, and starts or ends beast mode when it is due.
class CheckBeastTask final : public Task<CheckBeastTask> {
 public:
  using Task::Task;
  CheckBeastTask() = default;
  Routine Execute() override;
};

/// Starts beast mode. In the player's phase the dice get this turn's repeat at once.
class BecomeBeastTask final : public Task<BecomeBeastTask> {
 public:
  using Task::Task;
  BecomeBeastTask() = default;
  Routine Execute() override;
};

class ExitBeastTask final : public Task<ExitBeastTask> {
 public:
  using Task::Task;
  ExitBeastTask() = default;
  Routine Execute() override;
};

}  // namespace Trovane
