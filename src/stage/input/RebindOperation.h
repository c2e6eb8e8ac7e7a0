#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "stage/input/InputAction.h"

namespace Trovane {

/// What an interactive rebinding listens for. The patterns are those of InputControl::Matches.
struct RebindOptions {
  std::vector<std::string> Accepted = {};
  std::vector<std::string> Excluded = {};
  std::string CancelControl = {};
  /// The pause between the press and the completion.
  float SettleSeconds = 0;
  std::function<void()> OnCompleted = {};
  std::function<void()> OnCanceled = {};
};

/// Waits for the player to press a key or button, and makes it the override of one binding.
class RebindOperation {
 public:
  RebindOperation(InputAction& action, size_t bindingIndex, RebindOptions options);

  bool IsWaiting() const { return _isWaiting; }
  void Cancel();

 private:
  friend class InputSystem;

  void Offer(const InputControl& pressed);
  void Advance(float realSeconds);

  InputAction& _action;
  size_t _bindingIndex;
  RebindOptions _options;
  std::optional<std::string> _match;
  bool _isWaiting = true;
};

}  // namespace Trovane
