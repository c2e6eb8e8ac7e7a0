#pragma once

#include "rules/definitions/EffectBuilder.h"
#include "rules/engine/Arg.h"

namespace Trovane {

/// The invader or artifact that a definition speaks of. It stands for its identifier wherever an operand goes, and the
/// effects that are begun from it retire when it is destroyed.
template <class Derived, class Identifier>
class Owner {
 public:
  explicit Owner(Identifier id) : _id(id) {}
  operator Arg() const { return _id; }

  EffectBuilder At(Trigger moment, ConditionPtr condition = Always()) const {
    return Trovane::At(moment, std::move(condition)).Until(static_cast<const Derived&>(*this).Destruction());
  }

  template <class T>
  EffectBuilder Before() const {
    return At(Trigger::PreTask, IsRunning<T>());
  }

  template <class T>
  EffectBuilder During() const {
    return At(Trigger::MiddleOfTask, IsRunning<T>());
  }

  template <class T>
  EffectBuilder After() const {
    return At(Trigger::PostTask, IsRunning<T>());
  }

  /// The running task's argument names this very item.
  ConditionPtr Is(ArgKey key) const { return Equals(RunningArg(key), _id); }

 private:
  Identifier _id;
};

}  // namespace Trovane
