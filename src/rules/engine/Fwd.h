#pragma once

#include <memory>
#include <vector>

namespace Trovane {

class ACondition;
class Archive;
class ATask;
class AValue;
class TaskEngine;

// Rules are immutable trees, shared freely between definitions, models and their copies. A task runs as a copy.
using TaskPtr = std::shared_ptr<const ATask>;
using TaskList = std::vector<TaskPtr>;
using ValuePtr = std::shared_ptr<const AValue>;
using ConditionPtr = std::shared_ptr<const ACondition>;

void Serialize(Archive& archive, TaskPtr& task);
void Serialize(Archive& archive, ValuePtr& value);
void Serialize(Archive& archive, ConditionPtr& condition);

}  // namespace Trovane
