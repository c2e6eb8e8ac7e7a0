#pragma once

#include <optional>

#include "base/Enum.h"
#include "screens/common/Ambient.h"
#include "stage/input/InputSystem.h"

namespace Trovane {

TROVANE_ENUM(ControlSchemes, Gamepad = 0, KeyboardAndMouse, Switch, Touchscreen)

/// Follows the device that the player last used. A pointer hovers what lies under it; keys and pads move a focus.
class DeviceManager : public Ambient<DeviceManager> {
 public:
  /// Starts with the touchscreen, or else the mouse.
  explicit DeviceManager(InputSystem& input);

  static const InputDevice& CurrentDevice() { return *Instance()._currentDevice; }
  static DeviceKind PrevDevice() { return Instance()._prevDevice; }
  static Signal<>& OnDeviceChanged() { return Instance()._onDeviceChanged; }

  static bool IsTouchscreen() { return CurrentDevice().Kind() == DeviceKind::Touchscreen; }
  static bool IsGamepad() { return CurrentDevice().Kind() == DeviceKind::Gamepad; }
  static bool IsKeyboard() { return CurrentDevice().Kind() == DeviceKind::Keyboard; }
  /// The mouse or a finger.
  static bool IsMouse() { return !IsGamepadOrOnlyKeyboard(); }
  static bool IsGamepadOrOnlyKeyboard() { return IsGamepad() || IsKeyboard(); }
  static ControlSchemes GetCurrentControlScheme();

  /// The index of the action's first binding in a scheme.
  static std::optional<std::size_t> FindBinding(const InputAction& action, ControlSchemes scheme);

 private:
  void CheckForDeviceChange(const ControlChange& change);

  const InputDevice* _currentDevice;
  DeviceKind _prevDevice;
  Signal<> _onDeviceChanged;
  Connection _listening;
};

}  // namespace Trovane
