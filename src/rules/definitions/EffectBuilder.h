#pragma once

#include <utility>

#include "rules/engine/TriggerEffect.h"
#include "rules/engine/Vocabulary.h"

namespace Trovane {

/// Puts a trigger effect together in the order one would say it: `After<LeaveShopTask>().If(...).Once().Run(...)`.
class [[nodiscard]] EffectBuilder {
 public:
  EffectBuilder(Trigger moment, ConditionPtr condition);

  /// Adds a test to the latest moment. Tests are made in the order given.
  EffectBuilder If(ConditionPtr condition) &&;
  EffectBuilder Unless(ConditionPtr condition) && { return std::move(*this).If(Not(std::move(condition))); }
  /// It also fires at the moments of `other`. An effect that answers to either of two kinds of task is given a moment
  /// for each, not one that tests for both, since a moment that needs a kind of task is looked at only while one runs.
  EffectBuilder Or(const EffectBuilder& other) &&;
  /// It retires at the moments of `end`.
  EffectBuilder Until(const EffectBuilder& end) &&;
  /// It retires once it has fired.
  EffectBuilder Once() &&;
  EffectBuilder Priority(int priority) &&;

  template <class... Tasks>
  TriggerEffect Run(Tasks... tasks) && {
    _effect.TaskList = TaskList{std::move(tasks)...};
    return std::move(_effect);
  }

 private:
  TriggerEffect _effect;
};

inline EffectBuilder At(Trigger moment, ConditionPtr condition = Always()) { return {moment, std::move(condition)}; }

/// A `T` has its arguments and is about to act.
template <class T>
EffectBuilder Before() {
  return At(Trigger::PreTask, IsRunning<T>());
}

/// A `T` has come to the point where it lets others act.
template <class T>
EffectBuilder During() {
  return At(Trigger::MiddleOfTask, IsRunning<T>());
}

template <class T>
EffectBuilder After() {
  return At(Trigger::PostTask, IsRunning<T>());
}

}  // namespace Trovane
