#include "stage/input/RebindOperation.h"

#include <algorithm>
#include <utility>

namespace Trovane {

RebindOperation::RebindOperation(InputAction& action, size_t bindingIndex, RebindOptions options)
    : _action(action), _bindingIndex(bindingIndex), _options(std::move(options)) {}

void RebindOperation::Cancel() {
  if (!std::exchange(_isWaiting, false)) return;
  if (const auto onCanceled = std::move(_options.OnCanceled)) onCanceled();  // Moved out: it may drop the operation.
}

// Keys and buttons are all pressed alike, so no later one matches better: the first is kept, and the pause only lets it
// settle. The arrows, the pad's cross and its sticks also report as one combined control, which is never taken either.
void RebindOperation::Offer(const InputControl& pressed) {
  const auto matches = [&pressed](const std::string& pattern) { return pressed.Matches(pattern); };
  const bool isDirection = pressed.Name == "arrows" || pressed.Name == "dpad" || pressed.Name.ends_with("Stick");
  if (matches(_options.CancelControl)) {
    Cancel();
  } else if (!_match && !isDirection && std::ranges::any_of(_options.Accepted, matches) &&
             std::ranges::none_of(_options.Excluded, matches)) {
    _match = pressed.Path();
  }
}

void RebindOperation::Advance(float realSeconds) {
  if (!_match) return;
  _options.SettleSeconds -= realSeconds;
  if (_options.SettleSeconds > 0) return;
  _isWaiting = false;
  _action.ApplyBindingOverride(_bindingIndex, *_match);
  if (_options.OnCompleted) _options.OnCompleted();
}

}  // namespace Trovane
