/*
 * Collects the picks one after another, holds them on the target stack and runs the tasks while
 * they are all still there.
 */
#include "rules/engine/SelectionTask.h"

#include "rules/engine/PreviewController.h"
#include "rules/engine/SelectionController.h"
#include "rules/engine/SelectionPresenter.h"
#include "rules/engine/TaskEngine.h"

namespace Trovane {

// `tasks` is copied rather than moved, since it also fills the preview argument when
// `previewTasks` is absent.
SelectionTask::SelectionTask(std::vector<ConditionPtr> selections, TaskList tasks, std::optional<int> selector,
                             bool isFullyCancellable, TaskList preSelectionPreviewTasks,
                             std::optional<TaskList> previewTasks)
    : Task({{ArgKey::TaskList, tasks},
            {ArgKey::PreSelectionTaskList, std::move(preSelectionPreviewTasks)},
            {ArgKey::Selector, selector},
            {ArgKey::PreviewTaskList, std::move(previewTasks).value_or(tasks)}}),
      _selections(std::move(selections)),
      _isFullyCancellable(isFullyCancellable) {}

Routine SelectionTask::Execute() {
  EngineHost& host = Engine().Host();
  if (!IsNormalModeView()) {
    host.SelectionView().ResetHover();
    co_return;
  }
  // The guards hold the picks on the target stack. A cancelled pick leaves the routine, which
  // destroys them and so pops the earlier picks.
  std::vector<RunningStack::Entry<ID>> targets;

  for (const ConditionPtr& condition : _selections) {
    // Runs before each pick; an empty list still clears the preview of the pick before.
    host.Preview().RunPreview(GetArg<TaskList>(ArgKey::PreSelectionTaskList));
    // The last condition is told by its address, not its content. With two conditions, the first
    // pick previews `PreSelectionTaskList` and the second `PreviewTaskList`.
    const ArgKey preview = &condition == &_selections.back() ? ArgKey::PreviewTaskList : ArgKey::PreSelectionTaskList;
    std::optional<ID> pick;
    co_await host.Selection().RunSelection(
        {condition, TryGetArg<int>(ArgKey::Selector), _isFullyCancellable, GetArg<TaskList>(preview)}, &pick);
    if (!pick) co_return;
    targets.push_back(Engine().Stack().PushToTargetStack(*pick));
  }

  co_await Run(GetArg<TaskList>(ArgKey::TaskList));
  // Only now, since the tasks read the picks from the stack while they run.
  targets.clear();
  host.SelectionView().ResetHover();
}

}  // namespace Trovane
