#pragma once

#include <utility>

#include "rules/definitions/EffectBuilder.h"
#include "rules/engine/Arg.h"

namespace Trovane {

/// The invader or artifact that a definition speaks of. It stands for its identifier wherever an operand goes, and the
/// effects that are begun from it retire when it is destroyed. The factory makes each definition for the identifier
/// that it has just taken, so that the identifier is known before any rule is built and nothing is bound later.
template <class Derived, class Identifier>
class Owner {
 public:
  explicit Owner(Identifier id) : _id(id) {}
  operator Arg() const { return _id; }

  EffectBuilder At(Trigger moment, ConditionPtr condition = Always()) const {
    return Retiring(Trovane::At(moment, std::move(condition)));
  }

  // The moments of a running task, as the free words say them, retiring with this item.
  template <class T>
  EffectBuilder Before() const {
    return Retiring(Trovane::Before<T>());
  }

  template <class T>
  EffectBuilder During() const {
    return Retiring(Trovane::During<T>());
  }

  template <class T>
  EffectBuilder After() const {
    return Retiring(Trovane::After<T>());
  }

  /// The running task's argument names this very item.
  ConditionPtr Is(ArgKey key) const { return Equals(RunningArg(key), _id); }

 private:
  EffectBuilder Retiring(EffectBuilder effect) const {
    return std::move(effect).Until(static_cast<const Derived&>(*this).Destruction());
  }

  Identifier _id;
};

}  // namespace Trovane
