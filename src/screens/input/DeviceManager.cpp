#include "screens/input/DeviceManager.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>

#include <glm/geometric.hpp>

#include "base/Log.h"

namespace Trovane {
namespace {

/// A pad counts once a button is down or a stick or trigger is past half way; a resting stick drifts.
bool IsSignificant(const ControlChange& change) {
  return change.Control.Device->Kind() != DeviceKind::Gamepad || change.Control.IsPressed();
}

/// Moving the view with the stick, the keys that people press while holding the mouse, and picking a card by its
/// number leave the prompts as they are.
bool NeverSwitches(const InputContext& context) {
  const std::string& name = context.Action->Name();
  std::string path = context.Control.Path();
  std::ranges::transform(path, path.begin(), [](unsigned char letter) { return std::tolower(letter); });
  const auto has = [](std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
  };
  return name == "MoveTowardsJoystick" || has(name, "SelectCard") || has(path, "esc") || has(path, "tab");
}

}  // namespace

DeviceManager::DeviceManager(InputSystem& input)
    // A desktop may have no touchscreen: then the game starts with the mouse. The previous device starts as the same,
    // so that a first change reads as a change from the pointer, which is what the player had until then.
    : _input(input),
      _currentDevice(input.Touchscreen() != nullptr ? input.Touchscreen() : &input.Mouse()),
      _prevDevice(_currentDevice->Kind()),
      _listeningToControls(
          input.ControlChanged.Connect([this](const ControlChange& change) { UpdateMostRecentDevice(change); })),
      _listeningToActions(
          input.ActionChanged.Connect([this](const InputContext& context) { CheckForDeviceChange(context); })) {}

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

void DeviceManager::UpdateMostRecentDevice(const ControlChange& change) {
  const InputDevice* device = change.Control.Device;
  if (device == nullptr || !IsSignificant(change)) return;
  if (device->Kind() == DeviceKind::Gamepad && device != _mostRecentDeviceWithInput) {
    Log::Info("Significant gamepad input detected on {}", device->Name());  // When it takes over, not at every tilt.
  }
  _mostRecentDeviceWithInput = device;
}

// Each hub asks whether its own scene takes input, so no hub is kept here as the active one, and every device serves
// the one player without being paired to them.
void DeviceManager::CheckForDeviceChange(const InputContext& context) {
  InputActionMap* map = _input.CurrentActionMap();
  const bool isOfCurrentMap = map != nullptr && map->FindAction(context.Action->Name()) != nullptr;
  const bool isPointerMoved = context.Action->Name() == "Point" && glm::length(_input.Mouse().Delta()) > 1;
  if (!(isOfCurrentMap || isPointerMoved) || NeverSwitches(context)) return;

  const InputDevice* device = _mostRecentDeviceWithInput;
  if (device == nullptr || device == _currentDevice) return;
  // Our log has no call stack to add to this line.
  Log::Info("[DeviceManager] Setting CurrentDevice from {} to {}", _currentDevice->Name(), device->Name());
  _prevDevice = std::exchange(_currentDevice, device)->Kind();
  _onDeviceChanged.Emit();
  Log::Info("device changed to {}", device->Name());
}

}  // namespace Trovane
