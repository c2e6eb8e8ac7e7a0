#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "screens/input/DeviceManager.h"
#include "screens/shell/settings/OptionViews.h"

namespace Trovane {

/// The key or pad button of one action. Chosen, it waits for a new one; an action that had that one gets the old one in
/// exchange, so no two ever share a key. An action that the pad cannot perform is hidden while a pad is in use.
/// The rows stand on the controls page of the settings rather than on a screen of their own: leaving the settings
/// saves them, and resetting the settings resets them.
class OptionKeybind : public OptionView, public IClickable {
 public:
  /// The row's name is the action's; its title is the interface text `actionLocKey`, or the action's name without one.
  OptionKeybind(std::string_view actionName, Vec2 size, std::string_view actionLocKey = {});

  /// The key of the row's title.
  static std::string LabelKey(std::string_view actionName, std::string_view actionLocKey = {});

  void OnClick() override;
  void OnSelectPressed() override;
  void OnHoverEnter() override;
  void OnHoverExit() override;

 protected:
  void OnDestroy() override;

 private:
  void StartRebindProcess(ControlSchemes scheme);
  void RebindCompleted(ControlSchemes scheme, const std::string& oldBindingPath);
  void SetWaiting(bool isWaiting);
  void HideIfGamepad();

  InputAction& _action;
  Node& _bindingKeyPrompt;
  Node& _waitingText;
  Node& _mainKeyArrows;
  std::shared_ptr<RebindOperation> _operation;
  bool _isWaiting = false;
};

}  // namespace Trovane
