#pragma once

#include <utility>

namespace Trovane {

/// Runs an action when its scope is left, however that happens.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : _action(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { _action(); }

 private:
  Action _action;
};

}  // namespace Trovane
