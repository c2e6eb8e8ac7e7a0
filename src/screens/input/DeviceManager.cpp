#include "screens/input/DeviceManager.h"

#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "base/Log.h"

namespace Trovane {
namespace {

/// A nudged mouse or a resting stick does not count, nor do Esc and Tab, which people press while holding the mouse.
bool IsSignificant(const ControlChange& change) {
  const InputDevice& device = *change.Control.Device;
  const std::string& control = change.Control.Name;
  if (device.Kind() == DeviceKind::Mouse && control == "position") return glm::length(device.Delta()) > 1;
  return change.IsPress() && control != "position" && control != "escape" && control != "tab";
}

}  // namespace

DeviceManager::DeviceManager(InputSystem& input)
    : _currentDevice(input.Touchscreen() != nullptr ? input.Touchscreen() : &input.Mouse()),
      _prevDevice(_currentDevice->Kind()),
      _listening(input.ControlChanged.Connect([this](const ControlChange& change) { CheckForDeviceChange(change); })) {}

ControlSchemes DeviceManager::GetCurrentControlScheme() {
  if (IsGamepad()) return ControlSchemes::Gamepad;
  return IsTouchscreen() ? ControlSchemes::Touchscreen : ControlSchemes::KeyboardAndMouse;
}

std::optional<std::size_t> DeviceManager::FindBinding(const InputAction& action, ControlSchemes scheme) {
  for (std::size_t index = 0; index < action.Bindings().size(); ++index) {
    if (action.Bindings()[index].Groups.find(NameOf(scheme)) != std::string::npos) return index;
  }
  return std::nullopt;
}

void DeviceManager::CheckForDeviceChange(const ControlChange& change) {
  const InputDevice* device = change.Control.Device;
  if (device == _currentDevice || !IsSignificant(change)) return;
  Log::Info("[DeviceManager] Setting CurrentDevice from {} to {}", _currentDevice->Name(), device->Name());
  _prevDevice = std::exchange(_currentDevice, device)->Kind();
  _onDeviceChanged.Emit();
}

}  // namespace Trovane
