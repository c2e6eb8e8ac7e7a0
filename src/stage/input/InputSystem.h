#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Signal.h"
#include "stage/input/InputAction.h"
#include "stage/input/InputDevice.h"
#include "stage/input/RebindOperation.h"

union SDL_Event;

namespace Trovane {

/// Turns SDL's events into the state of devices, and that into named actions. Each frame, call BeginFrame and then
/// Handle for every event.
class InputSystem {
 public:
  InputSystem();
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  /// Raised for every control that changes, before any action hears of it.
  Signal<const ControlChange&> ControlChanged;
  /// Raised whenever any action starts, is performed or is cancelled, before its own handlers run.
  Signal<const InputContext&> ActionChanged;
  /// Raised when a device is plugged in or unplugged.
  Signal<const InputDevice&> ConnectionChanged;

  /// Reads the action maps and makes the first one current. Bindings for developers are left out unless asked for.
  void LoadActions(const std::filesystem::path& file, bool withDeveloperBindings = false);
  /// Asks SDL what is attached; gamepads announce themselves through events from then on.
  void DetectDevices();

  /// The window's size places the fingers, which SDL reports as fractions of it.
  void BeginFrame(float realSeconds, glm::vec2 windowSize);
  void Handle(const SDL_Event& event);

  const InputDevice& Mouse() const { return _mouse; }
  const InputDevice& Keyboard() const { return _keyboard; }
  /// Null until a touchscreen has been found or touched.
  const InputDevice* Touchscreen() const { return _touchscreen.IsConnected() ? &_touchscreen : nullptr; }
  /// The connected gamepad that was used last, if any.
  const InputDevice* Gamepad() const;
  /// The control that a binding's path stands for, when its device is there.
  std::optional<InputControl> FindControl(std::string_view path) const;

  /// Takes "Name" (the first map that holds it wins) or "Map/Name".
  InputAction* FindAction(std::string_view name);
  /// As FindAction, but an unknown name is an error.
  InputAction& Action(std::string_view name);
  InputActionMap* CurrentActionMap() const { return _currentMap; }
  /// Disables the current map and enables the named one.
  void SwitchCurrentActionMap(std::string_view name);

  /// While the operation waits, presses go to it alone. Dropping the handle abandons it without a callback; starting
  /// another cancels it.
  [[nodiscard]] std::shared_ptr<RebindOperation> StartRebinding(InputAction& action, size_t bindingIndex,
                                                                RebindOptions options);
  std::string SaveBindingOverridesAsJson();
  /// Replaces all overrides. Entries that fit no binding or control are skipped, and a broken text is logged and
  /// applies none: then it returns false.
  bool LoadBindingOverridesFromJson(std::string_view json);
  void RemoveAllBindingOverrides();

 private:
  struct Pad;

  void HandleKey(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleTouch(const SDL_Event& event);
  void HandleGamepadButton(const SDL_Event& event);
  void HandleGamepadAxis(const SDL_Event& event);
  InputDevice& ConnectGamepad(int instanceId);
  void DisconnectGamepad(int instanceId);
  void Change(InputDevice& device, std::string_view control, glm::vec2 value);
  void ChangeDirection(InputDevice& device, std::string_view control, std::span<const std::string_view, 4> buttons);
  void ReleaseAll(InputDevice& device);
  std::shared_ptr<RebindOperation> WaitingRebind() const;

  InputDevice _mouse{DeviceKind::Mouse, "Mouse", "Mouse"};
  InputDevice _keyboard{DeviceKind::Keyboard, "Keyboard", "Keyboard"};
  InputDevice _touchscreen{DeviceKind::Touchscreen, "Touchscreen", "Touchscreen"};
  std::map<int, std::unique_ptr<Pad>> _pads;
  const InputDevice* _lastGamepad = nullptr;
  std::optional<int64_t> _primaryFinger;
  glm::vec2 _windowSize{1, 1};
  bool _hasGamepadSupport = false;

  std::deque<InputActionMap> _maps;
  InputActionMap* _currentMap = nullptr;
  std::weak_ptr<RebindOperation> _rebind;
};

}  // namespace Trovane
