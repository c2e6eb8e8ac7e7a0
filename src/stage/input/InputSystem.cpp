/*
 * Translates SDL events into values of named controls and passes each changed value on. The key,
 * mouse, touch and gamepad handlers hand their values to Change, which stores a new value, emits
 * ControlChanged, and then gives a press to a waiting rebind, or the change to the actions of the
 * enabled maps. BeginFrame moves time forward for the devices, the rebind and the actions.
 * Gamepads are held by SDL's instance id, and their entries outlive an unplugging, so pointers to
 * their devices stay valid until the system is destroyed.
 */
#include "stage/input/InputSystem.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <SDL.h>

#include "base/Log.h"
#include "stage/input/ControlNames.h"

namespace Trovane {
namespace {

// ChangeDirection relies on this order: left, right, down, up. The same goes for DpadButtons.
constexpr std::array<std::string_view, 4> ArrowKeys{"leftArrow", "rightArrow", "downArrow", "upArrow"};
constexpr std::array<std::string_view, 4> DpadButtons{"dpad/left", "dpad/right", "dpad/down", "dpad/up"};

// Buttons share the vec2 type with sticks and positions: x is 1 while down and 0 otherwise, and y
// stays 0.
glm::vec2 ButtonValue(bool isDown) { return {isDown ? 1.f : 0.f, 0.f}; }

// A null controller counts as an unknown type, so it gets the plain "Gamepad" layout, as does any
// type without a case here.
std::string_view LayoutOf(SDL_GameController* controller) {
  switch (controller ? SDL_GameControllerGetType(controller) : SDL_CONTROLLER_TYPE_UNKNOWN) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE: return "XboxController";
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return "PlayStationController";
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: return "SwitchController";
    default: return "Gamepad";
  }
}

/// Trackpads report fingers too, but they move the mouse.
bool IsTrackpad(SDL_TouchID touch) {
  // SDL must not be asked about a device that it does not list.
  for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
    // The types above DIRECT are the indirect ones, whose fingers do not touch the picture itself.
    if (SDL_GetTouchDevice(index) == touch) return SDL_GetTouchDeviceType(touch) > SDL_TOUCH_DEVICE_DIRECT;
  }
  // An unlisted device counts as no trackpad, so HandleTouch takes its fingers for those of a
  // touchscreen.
  return false;
}

}  // namespace

// Owns the SDL handle together with the device it feeds. Controller may be null, either because
// SDL had no handle for the id or because the pad was unplugged; Device remains readable in both
// cases.
struct InputSystem::Pad {
  InputDevice Device;
  std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> Controller;
};

InputSystem::InputSystem() { _touchscreen._isConnected = false; }

InputSystem::~InputSystem() {
  // The controllers must be closed while SDL's subsystem is still running, so this cannot be left
  // to the member's own destruction, which comes after this body.
  _pads.clear();
  if (_hasGamepadSupport) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputSystem::DetectDevices() {
  for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
    const SDL_TouchID touch = SDL_GetTouchDevice(index);
    // Only ever sets the flag: a touchscreen that was found once, here or by its first touch, is
    // not lost by a later call.
    _touchscreen._isConnected |= touch != SDL_MOUSE_TOUCHID && !IsTrackpad(touch);
  }
  // One successful start is enough, and the destructor quits the subsystem once. After a failure,
  // the next call tries again.
  if (_hasGamepadSupport) return;
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");  // South is south, whatever letter it bears.
  _hasGamepadSupport = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!_hasGamepadSupport) Log::Warning("Gamepads are unavailable: {}", SDL_GetError());
}

const InputDevice* InputSystem::Gamepad() const {
  if (_lastGamepad && _lastGamepad->IsConnected()) return _lastGamepad;
  // When the last used pad is gone or none was used yet, the connected one with the lowest
  // instance id steps in, since the map is sorted by id.
  const auto found = std::ranges::find_if(_pads, [](const auto& entry) { return entry.second->Device.IsConnected(); });
  return found == _pads.end() ? nullptr : &found->second->Device;
}

std::optional<InputControl> InputSystem::FindControl(std::string_view path) const {
  // The order decides only which device is asked first. Gamepad() and Touchscreen() give null when
  // there is none, which the loop skips.
  for (const InputDevice* device : {&_mouse, &_keyboard, Gamepad(), Touchscreen()}) {
    if (!device) continue;
    if (const auto name = ControlNames::InPath(device->Kind(), path)) return InputControl{device, std::string(*name)};
  }
  return std::nullopt;
}

void InputSystem::BeginFrame(float realSeconds, glm::vec2 windowSize) {
  _windowSize = windowSize;
  for (InputDevice* device : {&_mouse, &_keyboard, &_touchscreen}) device->BeginFrame();
  for (auto& [id, pad] : _pads) pad->Device.BeginFrame();
  // The local shared_ptr keeps the operation alive during Advance, even if its completion callback
  // drops the caller's handle.
  if (const auto rebind = WaitingRebind()) rebind->Advance(realSeconds);
  for (InputActionMap& map : _maps) {
    for (InputAction& action : map.Actions()) action.Advance(realSeconds);
  }
}

void InputSystem::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleTouch(event); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: HandleGamepadButton(event); break;
    case SDL_CONTROLLERAXISMOTION: HandleGamepadAxis(event); break;
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameControllerOpen(event.cdevice.which)) {
        // An "added" event carries a device index, while the other controller events carry an
        // instance id, so the index is translated before it becomes a key of _pads.
        ConnectGamepad(SDL_JoystickGetDeviceInstanceID(event.cdevice.which));
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED: DisconnectGamepad(event.cdevice.which); break;
    case SDL_WINDOWEVENT:
      // A key let go while another window has the focus might never be reported here, and would
      // seem held for good.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll(_keyboard);
      break;
    default: break;
  }
}

void InputSystem::HandleKey(const SDL_Event& event) {
  if (event.key.repeat) return;
  Change(_keyboard, ControlNames::Key(event.key.keysym.scancode), ButtonValue(event.type == SDL_KEYDOWN));
  // Runs after any key, but Change drops an unchanged value, so only arrow keys have an effect.
  ChangeDirection(_keyboard, "arrows", ArrowKeys);
}

void InputSystem::HandleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEWHEEL) {
    Change(_mouse, "scroll", _mouse.ReadValue("scroll") + glm::vec2(event.wheel.x, event.wheel.y));
  } else if (event.type == SDL_MOUSEMOTION) {
    // SDL also makes mouse events out of touches. These are ignored, as HandleTouch already
    // reports the finger itself.
    if (event.motion.which != SDL_TOUCH_MOUSEID) Change(_mouse, "position", {event.motion.x, event.motion.y});
  } else if (event.button.which != SDL_TOUCH_MOUSEID) {
    // The position goes first, so that whoever hears of the press reads the place where it
    // happened.
    Change(_mouse, "position", {event.button.x, event.button.y});
    Change(_mouse, ControlNames::MouseButton(event.button.button), ButtonValue(event.type == SDL_MOUSEBUTTONDOWN));
  }
}

void InputSystem::HandleTouch(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (finger.touchId == SDL_MOUSE_TOUCHID || IsTrackpad(finger.touchId)) return;
  if (!std::exchange(_touchscreen._isConnected, true)) ConnectionChanged.Emit(_touchscreen);

  const bool isFirstDown = event.type == SDL_FINGERDOWN && !_primaryFinger;
  if (isFirstDown) _primaryFinger = finger.fingerId;
  // Only one finger counts at a time. A second one is ignored even after the first has lifted,
  // until some finger lands anew, because an empty _primaryFinger equals no id.
  if (_primaryFinger != finger.fingerId) return;
  if (event.type == SDL_FINGERUP) _primaryFinger.reset();

  // Fractions become window units: a finger at 0.5 in a window 1920 wide lies at 960. The position
  // precedes the press, as with the mouse.
  Change(_touchscreen, "position", glm::vec2(finger.x, finger.y) * _windowSize);
  if (isFirstDown) _touchscreen._delta = {};  // Landing somewhere else is no movement.
  Change(_touchscreen, "press", ButtonValue(_primaryFinger.has_value()));
}

void InputSystem::HandleGamepadButton(const SDL_Event& event) {
  InputDevice& pad = ConnectGamepad(event.cbutton.which);
  Change(pad, ControlNames::GamepadButton(event.cbutton.button), ButtonValue(event.type == SDL_CONTROLLERBUTTONDOWN));
  ChangeDirection(pad, "dpad", DpadButtons);
}

void InputSystem::HandleGamepadAxis(const SDL_Event& event) {
  InputDevice& pad = ConnectGamepad(event.caxis.which);
  // The axis runs from -32768 to 32767, so its lowest value divided by 32767 falls slightly below
  // -1 and is clamped.
  const float value = std::max(-1.f, static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
  switch (event.caxis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: Change(pad, "leftStick", {value, pad.ReadValue("leftStick").y}); break;
    // SDL counts downwards as positive, and the sign is turned so that up is positive, as in
    // ChangeDirection. Each event brings one axis, so the other is taken from the stored value.
    case SDL_CONTROLLER_AXIS_LEFTY: Change(pad, "leftStick", {pad.ReadValue("leftStick").x, -value}); break;
    case SDL_CONTROLLER_AXIS_RIGHTX: Change(pad, "rightStick", {value, pad.ReadValue("rightStick").y}); break;
    case SDL_CONTROLLER_AXIS_RIGHTY: Change(pad, "rightStick", {pad.ReadValue("rightStick").x, -value}); break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: Change(pad, "leftTrigger", {value, 0}); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: Change(pad, "rightTrigger", {value, 0}); break;
    default: break;
  }
}

// Finds the pad for an instance id, or creates and announces it on first sight. Button and axis
// handlers call this too, so a pad does not depend on its "added" event having come first.
InputDevice& InputSystem::ConnectGamepad(int instanceId) {
  std::unique_ptr<Pad>& pad = _pads[instanceId];
  if (!pad) {
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(instanceId);
    const char* name = controller ? SDL_GameControllerName(controller) : nullptr;
    pad = std::make_unique<Pad>(Pad{.Device = {DeviceKind::Gamepad, name ? name : "Gamepad", LayoutOf(controller)},
                                    .Controller = {controller, SDL_GameControllerClose}});
    ConnectionChanged.Emit(pad->Device);
  }
  return pad->Device;
}

void InputSystem::DisconnectGamepad(int instanceId) {
  const auto found = _pads.find(instanceId);
  if (found == _pads.end()) return;
  Pad& pad = *found->second;
  // Released while still connected, so that actions held by this pad hear of the release before
  // listeners learn that it is gone.
  ReleaseAll(pad.Device);
  pad.Device._isConnected = false;
  pad.Controller.reset();
  ConnectionChanged.Emit(pad.Device);
}

// Every change of a control's value passes through here. An empty name, meaning a control without
// a name, and an unchanged value are dropped, so listeners hear of real changes only.
void InputSystem::Change(InputDevice& device, std::string_view control, glm::vec2 value) {
  if (control.empty() || device.ReadValue(control) == value) return;
  // WasPressed must be read before Store overwrites the state, or a press could not be told from a
  // control that was already held.
  const ControlChange change{.Control = {&device, std::string(control)}, .WasPressed = device.IsPressed(control)};
  device.Store(control, value);
  if (change.IsPress() && device.Kind() == DeviceKind::Gamepad) _lastGamepad = &device;
  ControlChanged.Emit(change);

  // Looked up after the signal, whose handlers may start or cancel a rebind. Releases still go on
  // to the actions, so one that began before the rebind can end.
  if (const auto rebind = change.IsPress() ? WaitingRebind() : nullptr) {
    rebind->Offer(change.Control);
    return;
  }

  // Chosen beforehand: the press that switches to another map must not act in that map too.
  std::vector<InputActionMap*> listening;
  for (InputActionMap& map : _maps) {
    if (map.IsEnabled()) listening.push_back(&map);
  }
  for (InputActionMap* map : listening) {
    for (InputAction& action : map->Actions()) {
      // Checked again for each action, since an earlier one may have disabled this map in the
      // meantime.
      if (map->IsEnabled()) action.Process(change);
    }
  }
}

void InputSystem::ChangeDirection(InputDevice& device, std::string_view control,
                                  std::span<const std::string_view, 4> buttons) {
  const auto held = [&](size_t index) { return device.ReadValue(buttons[index]).x; };
  // Opposite buttons cancel out: right and up give {1, 1}, while left and right together give {0,
  // 0}.
  Change(device, control, {held(1) - held(0), held(3) - held(2)});
}

void InputSystem::ReleaseAll(InputDevice& device) {
  // Walks over a copy, because Change writes to the device and runs handlers during the loop.
  for (const auto& [name, state] : std::map(device._controls)) Change(device, name, {});
}

std::shared_ptr<RebindOperation> InputSystem::StartRebinding(InputAction& action, size_t bindingIndex,
                                                             RebindOptions options) {
  if (const auto earlier = WaitingRebind()) earlier->Cancel();
  auto operation = std::make_shared<RebindOperation>(action, bindingIndex, std::move(options));
  // Only a weak reference is kept: the caller owns the operation, and once the handle is dropped,
  // WaitingRebind finds nothing.
  _rebind = operation;
  return operation;
}

std::shared_ptr<RebindOperation> InputSystem::WaitingRebind() const {
  const auto operation = _rebind.lock();
  return operation && operation->IsWaiting() ? operation : nullptr;
}

}  // namespace Trovane
