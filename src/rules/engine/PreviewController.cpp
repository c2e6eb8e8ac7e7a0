/*
 * Clones the engine, runs the tasks on the clone as a routine and keeps one handle to stop it.
 * Unless told otherwise, a new run first clears what the last one showed, even if it has no tasks
 * itself.
 */
#include "rules/engine/PreviewController.h"

#include "rules/engine/EnumeratorRunner.h"
#include "rules/engine/SelectionController.h"
#include "rules/engine/SelectionPresenter.h"
#include "rules/engine/TaskEngine.h"

namespace Trovane {
namespace {

// Taken by value, since the routine can outlive the call: its frame owns the clone, and the
// target's guard, a local, pops before the clone is destroyed.
Routine Preview(std::unique_ptr<TaskEngine> clone, TaskList tasks, std::optional<ID> addedTarget) {
  std::optional<RunningStack::Entry<ID>> target;
  if (addedTarget) target.emplace(clone->Stack().PushToTargetStack(*addedTarget));
  co_await clone->ProcessTaskList(std::move(tasks));
}

}  // namespace

void PreviewController::RunPreview(TaskList tasks, std::optional<ID> addedTarget, bool withReset) {
  if (withReset) ResetAllPreviews();
  if (tasks.empty()) return;

  auto clone = _engine.Clone();
  // Bound before the move empties `clone`; the engine itself stays at the same address.
  TaskEngine& previewEngine = *clone;
  _currentPreviewRoutine =
      RunEnumeratorProcess(previewEngine, Preview(std::move(clone), std::move(tasks), addedTarget));
  _hasPreview = true;
}

void PreviewController::ResetAllPreviews(bool always) {
  // Stopped first, so that it cannot paint new marks after the wipe below.
  _currentPreviewRoutine.Stop();
  EngineHost& host = _engine.Host();
  if (!host.Selection().IsSelecting()) host.SelectionView().UnhighlightSelectionViews();
  if (std::exchange(_hasPreview, false) || always) host.SelectionView().ResetPreviews();
}

}  // namespace Trovane
