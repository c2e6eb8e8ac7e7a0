#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "rules/core/Ids.h"
#include "rules/engine/Fwd.h"
#include "rules/engine/Kind.h"

namespace Trovane {

/// What the engine is doing now, so that a rule can find the running task and its target without being handed them.
/// Every push returns a guard that pops, so the stacks stay right however a routine ends and no pop can find another
/// item on top. Only the searches that the rules make are here, and kinds match exactly, as no task derives from
/// another. There is no stack of acting sources: no rule puts anything on one.
class RunningStack {
 public:
  template <class T>
  class [[nodiscard]] Entry {
   public:
    Entry(std::vector<T>& stack, T item) : _stack(&stack) { stack.push_back(item); }
    Entry(Entry&& other) noexcept : _stack(std::exchange(other._stack, nullptr)) {}
    Entry& operator=(Entry&&) = delete;
    ~Entry() {
      if (_stack != nullptr) _stack->pop_back();
    }

   private:
    std::vector<T>* _stack;
  };

  RunningStack();
  /// The copy has copies of the running tasks, so nothing done to it reaches them.
  RunningStack(const RunningStack& other);
  RunningStack& operator=(const RunningStack&) = delete;
  ~RunningStack();

  Entry<ATask*> Push(ATask& task) { return {_mainStack, &task}; }
  Entry<ATask*> PushTriggerEffect() { return {_mainStack, nullptr}; }
  Entry<ID> PushToTargetStack(const ID& target) { return {_targetStack, target}; }

  /// Outermost first. A null marks a trigger effect that is being tested or run.
  std::span<ATask* const> MainStack() const { return _mainStack; }

  /// The tasks outside the innermost item, as far out as the nearest trigger effect.
  std::span<ATask* const> Callers() const;

  /// The innermost task, or the one `count` tasks further out; only tasks of `kind` count, if one is given.
  ATask* TryGetTop(int count = 0, const Kind* kind = nullptr) const;
  ATask& GetTop(int count = 0) const;
  /// The outermost task of a kind.
  ATask* TryGetBottom(const Kind& kind) const;
  // Inline, since every candidate of a selection asks for itself at least once.
  const ID& GetTopFromTargetStack(int count) const {
    if (count < 0 || std::cmp_greater_equal(count, _targetStack.size())) ThrowNoTarget();
    return _targetStack.rbegin()[count];
  }

  template <class T>
  T* TryGetTop(int count = 0) const {
    return static_cast<T*>(TryGetTop(count, &KindOf<T>()));
  }

  template <class T>
  T* TryGetBottom() const {
    return static_cast<T*>(TryGetBottom(KindOf<T>()));
  }

 private:
  [[noreturn]] static void ThrowNoTarget();

  std::vector<ATask*> _mainStack;
  std::vector<ID> _targetStack;
  std::vector<std::unique_ptr<ATask>> _copiedTasks;
};

}  // namespace Trovane
