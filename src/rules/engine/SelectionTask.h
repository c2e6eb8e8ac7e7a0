#pragma once

#include "rules/engine/Task.h"

namespace Trovane {

/// Asks the player for one pick per condition, then runs its tasks, which read the picks with `TargetValue`: 0 is the
/// last pick, 1 the one before. A cancelled pick ends it without effect.
class SelectionTask final : public Task<SelectionTask> {
 public:
  using Task::Task;
  /// `selector` is the index of the draft card that asks. The last pick previews `previewTasks`, or else `tasks`.
  SelectionTask(std::vector<ConditionPtr> selections, TaskList tasks, std::optional<int> selector = {},
                bool isFullyCancellable = true, TaskList preSelectionPreviewTasks = {},
                std::optional<TaskList> previewTasks = {});

  bool IsTriggerEffectable() const override { return false; }
  Routine Execute() override;
  auto Fields() { return std::tie(_selections, _isFullyCancellable); }

 private:
  // The picks' conditions are a field and not an argument: no rule reads or changes them while the task runs.
  std::vector<ConditionPtr> _selections;
  bool _isFullyCancellable = true;
};

}  // namespace Trovane
