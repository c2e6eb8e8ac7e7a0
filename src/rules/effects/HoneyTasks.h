#pragma once

#include "rules/engine/Task.h"

namespace Trovane {

/// Takes the honey of a column, numbered from 1.
class CollectHoneyTask final : public Task<CollectHoneyTask> {
 public:
  using Task::Task;
  explicit CollectHoneyTask(Arg value);
  Routine Execute() override;
};

/// Takes the honey of a random column other than that of the cell given.
class CollectRandomHoneyTask final : public Task<CollectRandomHoneyTask> {
 public:
  using Task::Task;
  explicit CollectRandomHoneyTask(Arg coord);
  Routine Execute() override;
};

}  // namespace Trovane
