#pragma once

#include <string>

#include "rules/engine/Task.h"
#include "rules/engine/Value.h"

// A task that is known by a name instead of a class, and the ways to recognise one.

namespace Trovane {

/// It does nothing itself: what happens is up to the trigger effects that watch for it. No name has a routine of its
/// own, and nothing builds one with arguments, so it takes only its name.
class CustomTask final : public Task<CustomTask> {
 public:
  using Task::Task;
  explicit CustomTask(std::string id) : CustomTaskID(std::move(id)) {}
  Routine Execute() override { return {}; }
  auto Fields() { return std::tie(CustomTaskID); }

  std::string CustomTaskID;
};

/// No name has a test of its own, so it never holds.
struct CustomCondition final : Condition<CustomCondition, std::string /*id*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& /*engine*/) const override { return false; }
};

/// The innermost running custom task of a name, or the one `count` further out.
struct RunningCustomTaskIDValue final : Value<RunningCustomTaskIDValue, std::string /*id*/, int /*count*/> {
  using Expression::Expression;
  Arg Get(TaskEngine& engine) const override;
};

struct IsCustomTaskOfIDCondition final : Condition<IsCustomTaskOfIDCondition, ValuePtr /*task*/, std::string /*id*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct IsCustomTaskIDInQueueCondition final : Condition<IsCustomTaskIDInQueueCondition, std::string /*id*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

struct IsChildOfCustomTaskIDCondition final : Condition<IsChildOfCustomTaskIDCondition, std::string /*id*/> {
  using Expression::Expression;
  bool IsSatisfied(TaskEngine& engine) const override;
};

}  // namespace Trovane
