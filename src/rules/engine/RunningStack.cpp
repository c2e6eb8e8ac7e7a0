/*
 * Copies the stacks and searches the running tasks, from the innermost outwards or from the
 * outermost inwards.
 */
#include "rules/engine/RunningStack.h"

#include <ranges>
#include <stdexcept>

#include "rules/engine/Task.h"

namespace Trovane {

RunningStack::RunningStack() = default;

RunningStack::RunningStack(const RunningStack& other) : _mainStack(other._mainStack), _targetStack(other._targetStack) {
  for (ATask*& task : _mainStack) {
    // `_copiedTasks` owns the clone and the stack points to it. Growth of that vector moves only
    // the owners, so earlier pointers stay valid. Null markers keep their places.
    if (task != nullptr) task = _copiedTasks.emplace_back(task->DeepClone()).get();
  }
}

RunningStack::~RunningStack() = default;

std::span<ATask* const> RunningStack::Callers() const {
  if (_mainStack.empty()) return {};
  const auto outside = std::next(_mainStack.rbegin());
  // With A, null, B, C from the outside in, the search starts at B and stops at the null, so the
  // span holds just B.
  return {std::find(outside, _mainStack.rend(), nullptr).base(), outside.base()};
}

ATask* RunningStack::TryGetTop(int count, const Kind* kind) const {
  for (ATask* task : std::views::reverse(_mainStack)) {
    // `count` falls only on a match and nulls are skipped, so unlike `Callers` this looks past
    // trigger effects: in A, null, B a count of 1 finds A.
    if (task != nullptr && (kind == nullptr || task->GetKind() == *kind) && count-- == 0) return task;
  }
  return nullptr;
}

ATask& RunningStack::GetTop(int count) const {
  ATask* task = TryGetTop(count);
  if (task == nullptr) throw std::runtime_error("Type not found in stack");
  return *task;
}

ATask* RunningStack::TryGetBottom(const Kind& kind) const {
  const auto found = std::ranges::find_if(_mainStack, [&](ATask* task) { return task && task->GetKind() == kind; });
  return found != _mainStack.end() ? *found : nullptr;
}

void RunningStack::ThrowNoTarget() { throw std::runtime_error("No Target Found"); }

}  // namespace Trovane
