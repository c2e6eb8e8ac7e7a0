#include "rules/engine/Value.h"

#include "rules/engine/TaskEngine.h"

namespace Trovane {

bool ACondition::IsSatisfiedBy(const ID& candidate, TaskEngine& engine) const {
  const auto target = engine.Stack().PushToTargetStack(candidate);
  return IsSatisfied(engine);
}

}  // namespace Trovane
