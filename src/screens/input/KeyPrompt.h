#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "stage/Node.h"
#include "stage/input/InputAction.h"

namespace Trovane {

/// The key or pad button that performs an action. It keeps itself true to the device, the binding and the settings,
/// and shows nothing under a pointer.
class KeyPrompt : public Node {
 public:
  /// With `isAlwaysShown`, as in the list of bindings, a pointer is shown the keyboard's key.
  explicit KeyPrompt(std::string_view actionName, bool isAlwaysShown = false);

  /// While this holds, the key would do nothing here, so the prompt shows nothing.
  std::function<bool()> IsHeldBack;

 protected:
  void Update(float deltaTime) override;

 private:
  const InputBinding* FindBindingToShow() const;
  void Show(const InputControl& control);
  Node& ShowCap(const std::string& caption, Color fill, float radius);

  const InputAction& _action;
  bool _isAlwaysShown;
  std::optional<InputControl> _shown;
};

}  // namespace Trovane
