#include "rules/engine/Value.h"

#include "rules/engine/TaskEngine.h"

namespace Trovane {

const Arg& AValue::Read(TaskEngine& engine, Arg& scratch) const {
  scratch = Get(engine);
  return scratch;
}

const Kind* AValue::GetResultKind(TaskEngine& engine) const {
  const Arg result = Get(engine);
  // A kind outlives every operand, so it may be handed back once the result is gone.
  return result.IsNull() ? nullptr : &result.GetKind();
}

bool ACondition::IsSatisfiedBy(const ID& candidate, TaskEngine& engine) const {
  const auto target = engine.Stack().PushToTargetStack(candidate);
  return IsSatisfied(engine);
}

}  // namespace Trovane
