#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "stage/Node.h"
#include "stage/input/InputAction.h"

namespace Trovane {

/// A part of the screen whose keys wait at times: while it holds an action back, that action's prompts within it
/// show nothing.
class KeyPromptGate {
 public:
  virtual ~KeyPromptGate() = default;
  virtual bool IsHoldingBack(std::string_view actionName) const = 0;
};

/// The key or pad button that performs an action. It keeps itself true to the device, the binding and the settings,
/// and shows nothing under a pointer.
class KeyPrompt : public Node {
 public:
  /// With `isAlwaysShown`, as in the list of bindings, a pointer is shown the keyboard's key.
  explicit KeyPrompt(std::string_view actionName, bool isAlwaysShown = false);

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
