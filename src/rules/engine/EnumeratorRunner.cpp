#include "rules/engine/EnumeratorRunner.h"

#include "rules/engine/TaskEngine.h"

namespace Trovane {

RoutineHandle RunEnumeratorProcess(TaskEngine& engine, Routine work) {
  const auto describeEndlessLoop = [&engine] {
    const ATask* task = engine.Stack().TryGetTop();
    return fmt::format("Infinite Loop In TaskEngine: {}", task != nullptr ? task->GetKind().Name : "trigger effects");
  };
  // Every resume counts as a step, the return to a waiting routine too; only a routine that never waits comes near
  // the limit, so where exactly it falls makes no difference.
  return engine.Host().Routines().Start(std::move(work), {.IsSliced = true,
                                                          .ForgivesErrors = engine.IsPreviewMode(),
                                                          .StepLimit = 100'000'000,
                                                          .DescribeEndlessLoop = describeEndlessLoop});
}

}  // namespace Trovane
