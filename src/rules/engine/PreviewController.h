#pragma once

#include <optional>

#include "base/Scheduler.h"
#include "rules/core/Ids.h"
#include "rules/engine/Fwd.h"

namespace Trovane {

/// Runs tasks on a throw-away copy of the run, so that the board can show what a choice would do.
class PreviewController {
 public:
  explicit PreviewController(TaskEngine& engine) : _engine(engine) {}

  /// The tasks see `addedTarget` as the latest pick. The marks that they paint stay until the next reset. Nothing is
  /// kept of what asked for the preview: only a preview before a pick would need it, and a draft card asks for none.
  /// A pick's own preview is started by the selection controller.
  void RunPreview(TaskList tasks, std::optional<ID> addedTarget = {}, bool withReset = true);
  void ResetAllPreviews(bool always = false);
  bool HasPreview() const { return _hasPreview; }

 private:
  TaskEngine& _engine;
  RoutineHandle _currentPreviewRoutine;
  bool _hasPreview = false;
};

}  // namespace Trovane
