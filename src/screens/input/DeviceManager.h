#pragma once

#include <optional>

#include "base/Enum.h"
#include "screens/common/Ambient.h"
#include "stage/input/InputSystem.h"

namespace Trovane {

TROVANE_ENUM(ControlSchemes, Gamepad = 0, KeyboardAndMouse, Switch, Touchscreen)

/// Follows the device that the player last used. A pointer hovers what lies under it; keys and pads move a focus.
/// Keyboard-and-mouse mode is never on, so nothing asks for it, nor whether the keyboard has just given way to the
/// mouse.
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
  void UpdateMostRecentDevice(const ControlChange& change);
  void CheckForDeviceChange(const InputContext& context);

  InputSystem& _input;
  const InputDevice* _currentDevice;
  DeviceKind _prevDevice;
  /// The device that last gave input in earnest. It becomes current only once it does something that the game acts
  /// on, so that a key that means nothing or a brushed stick leaves the prompts alone.
  const InputDevice* _mostRecentDeviceWithInput = nullptr;
  Signal<> _onDeviceChanged;
  Connection _listeningToControls;
  Connection _listeningToActions;
};

}  // namespace Trovane
