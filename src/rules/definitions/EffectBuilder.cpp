/*
 * Fills one `TriggerEffect` step by step. Each step changes the builder it is called on and moves
 * it into the result, so the calls chain on temporaries until `Run` hands the effect out.
 */
#include "rules/definitions/EffectBuilder.h"

#include "rules/engine/LogicConditions.h"

namespace Trovane {
namespace {

void Append(std::vector<TriggerCondition>& pairs, const std::vector<TriggerCondition>& more) {
  pairs.insert(pairs.end(), more.begin(), more.end());
}

}  // namespace

EffectBuilder::EffectBuilder(Trigger moment, ConditionPtr condition)
    : _effect{.StartTriggerConditions = {{moment, std::move(condition)}}} {}

EffectBuilder EffectBuilder::If(ConditionPtr condition) && {
  ConditionPtr& tests = _effect.StartTriggerConditions.back().If;
  // An always-true test is replaced rather than joined, which keeps a needless `AllOf` out of the
  // effect.
  tests = tests->Is<AlwaysTrueCondition>() ? std::move(condition) : AllOf({tests, std::move(condition)});
  return std::move(*this);
}

EffectBuilder EffectBuilder::Or(const EffectBuilder& other) && {
  // The other's moments go last, so a following `If` tests only the last of them: `A.Or(B).If(c)`
  // leaves A without c.
  Append(_effect.StartTriggerConditions, other._effect.StartTriggerConditions);
  return std::move(*this);
}

EffectBuilder EffectBuilder::Until(const EffectBuilder& end) && {
  Append(_effect.EndTriggerConditions, end._effect.StartTriggerConditions);
  return std::move(*this);
}

EffectBuilder EffectBuilder::Once() && {
  _effect.IsSelfRemoving = true;
  return std::move(*this);
}

EffectBuilder EffectBuilder::Priority(int priority) && {
  _effect.Priority = priority;
  return std::move(*this);
}

}  // namespace Trovane
