#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace Trovane {

enum class DeviceKind { Mouse, Keyboard, Gamepad, Touchscreen };

/// One mouse, keyboard, gamepad or touchscreen, with the state of its controls. The controls are named:
///  - Mouse: leftButton, rightButton, middleButton, backButton, forwardButton, position, scroll
///  - Touchscreen (the first finger down): press, position
///  - Keyboard: a, 1, f2, space, enter, escape, leftShift, upArrow and so on; arrows is the four arrows as a vector
///  - Gamepad: buttonSouth/East/West/North, left/rightShoulder, left/rightTrigger, left/rightStickPress, start,
///    select, dpad/up and its kin, and the vectors dpad, leftStick and rightStick
/// A button's value lies in x. Directions point up with y; positions are the window's, as SDL gives them.
class InputDevice {
 public:
  InputDevice(DeviceKind kind, std::string name, std::string_view layout);

  DeviceKind Kind() const { return _kind; }
  const std::string& Name() const { return _name; }
  /// The make of the device, such as "Gamepad:/Gamepad" or "XboxController:/XboxController": it picks the prompts.
  const std::string& RawPath() const { return _rawPath; }
  bool IsConnected() const { return _isConnected; }

  glm::vec2 ReadValue(std::string_view control) const { return State(control).Value; }
  /// Sticks and triggers count as pressed from half way on.
  bool IsPressed(std::string_view control) const { return State(control).IsPressed; }
  bool WasPressedThisFrame(std::string_view control) const { return State(control).WasPressedThisFrame; }

  glm::vec2 Position() const { return ReadValue("position"); }
  /// How far the pointer has moved in this frame.
  glm::vec2 Delta() const { return _delta; }

 private:
  friend class InputSystem;

  struct ControlState {
    glm::vec2 Value{};
    bool IsPressed = false;
    bool WasPressedThisFrame = false;
  };

  ControlState State(std::string_view control) const;
  void Store(std::string_view control, glm::vec2 value);
  void BeginFrame();

  DeviceKind _kind;
  std::string _name;
  std::string _rawPath;
  bool _isConnected = true;
  glm::vec2 _delta{};
  std::map<std::string, ControlState, std::less<>> _controls;
};

/// A control of one device. Devices outlive their unplugging, so a control may be kept.
struct InputControl {
  const InputDevice* Device = nullptr;
  std::string Name;

  /// As bindings write it: "<Gamepad>/buttonSouth".
  std::string Path() const;
  /// Whether the pattern names this control or something that holds it: "<Gamepad>/dpad", "<Gamepad>" or "Gamepad".
  bool Matches(std::string_view pattern) const;
  /// The name in words, without the device: "Button South".
  std::string ReadableName() const;
  /// What a key cap says, in the player's keyboard layout: "R", "Esc", "LMB".
  std::string DisplayName() const;

  glm::vec2 ReadValue() const { return Device->ReadValue(Name); }
  bool IsPressed() const { return Device->IsPressed(Name); }

  bool operator==(const InputControl&) const = default;
};

/// A control has taken a new value.
struct ControlChange {
  InputControl Control;
  bool WasPressed = false;

  bool IsPress() const { return !WasPressed && Control.IsPressed(); }
};

/// How control paths begin for this kind of device: "<Keyboard>".
std::string_view DevicePath(DeviceKind kind);

}  // namespace Trovane
