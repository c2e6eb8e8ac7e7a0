#pragma once

#include <tuple>
#include <vector>

#include "base/Archive.h"
#include "rules/engine/Arg.h"

namespace Trovane {

/// An operand that is only known while a rule runs. It keeps no result, so one value serves any number of engines.
class AValue : public RuleNode {
 public:
  using Family = AValue;

  virtual Arg Get(TaskEngine& engine) const = 0;
  /// What `Get` gives, handed out in place by a value that already holds it somewhere, and otherwise made into
  /// `scratch`. It stays good while `scratch` lives and no task changes its arguments.
  virtual const Arg& Read(TaskEngine& engine, Arg& scratch) const;
  /// The kind of what `Get` gives, or null for nothing. A value that can tell without making its result says so here,
  /// and a type test, which wants no more than this, makes no copy.
  virtual const Kind* GetResultKind(TaskEngine& engine) const;

 protected:
  using RuleNode::RuleNode;
};

/// A value that is true or false.
class ACondition : public AValue {
 public:
  using Family = ACondition;

  Arg Get(TaskEngine& engine) const final { return IsSatisfied(engine); }
  virtual bool IsSatisfied(TaskEngine& engine) const = 0;
  /// Tests a candidate, which the condition sees as `TargetValue(0)`.
  bool IsSatisfiedBy(const ID& candidate, TaskEngine& engine) const;

  /// The kind of task that must be innermost, if under any other the condition is false without so much as a draw.
  /// Knowing it lets the engine pass over most armed effects without testing them.
  virtual const Kind* RequiredTask() const { return nullptr; }
  /// Adds to `tests`, in the order they are made, what is still to be tested once the innermost task is known to be of
  /// `RequiredTask()`: the condition holds when every one of them does. By default that is the whole condition; a bare
  /// test of the innermost task's kind adds nothing.
  virtual void ListTestsUnderRequiredTask(std::vector<const ACondition*>& tests) const { tests.push_back(this); }

 protected:
  using AValue::AValue;
};

/// Gives `Derived` its kind, a constructor that takes the `Operands`, and its archive entry.
template <class Derived, class Base, class... Operands>
class Expression : public Base {
 public:
  explicit Expression(Operands... operands) : Base(KindOf<Derived>()), _operands(std::move(operands)...) {}
  explicit Expression(RuleNode::Blank /*unused*/) : Base(KindOf<Derived>()) {}

  void Serialize(Archive& archive) final { std::apply(archive, _operands); }
  const std::tuple<Operands...>& GetOperands() const { return _operands; }

 private:
  std::tuple<Operands...> _operands;
};

template <class Derived, class... Operands>
using Value = Expression<Derived, AValue, Operands...>;

template <class Derived, class... Operands>
using Condition = Expression<Derived, ACondition, Operands...>;

}  // namespace Trovane
