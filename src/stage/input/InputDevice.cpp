/*
 * Keeps the latest value and pressed state of a device's controls, and builds the paths and labels
 * by which a control is known. Store folds new values in, and BeginFrame clears what belongs to a
 * single frame, so it has to run before that frame's values are stored. Controls that were never
 * stored read as zero and not pressed.
 */
#include "stage/input/InputDevice.h"

#include <array>
#include <cctype>
#include <utility>

#include <glm/geometric.hpp>

#include "stage/input/ControlNames.h"

namespace Trovane {
namespace {

// The gap between the two keeps a stick that rests near the threshold from chattering.
constexpr float PressPoint = 0.5f;
constexpr float ReleasePoint = 0.35f;

}  // namespace

std::string_view DevicePath(DeviceKind kind) {
  // In the order of DeviceKind, whose value is the index.
  constexpr std::array<std::string_view, 4> paths{"<Mouse>", "<Keyboard>", "<Gamepad>", "<Touchscreen>"};
  return paths[static_cast<size_t>(kind)];
}

InputDevice::InputDevice(DeviceKind kind, std::string name, std::string_view layout)
    : _kind(kind), _name(std::move(name)), _rawPath(std::string(layout).append(":/").append(layout)) {}

InputDevice::ControlState InputDevice::State(std::string_view control) const {
  const auto found = _controls.find(control);
  return found == _controls.end() ? ControlState{} : found->second;
}

void InputDevice::Store(std::string_view control, glm::vec2 value) {
  ControlState& state = _controls[std::string(control)];
  if (control == "position") {
    _delta += value - state.Value;
  } else if (control != "scroll") {
    // A stick at 0.4 stays pressed if it was, but doesn't become pressed from rest.
    const bool isPressed = glm::length(value) > (state.IsPressed ? ReleasePoint : PressPoint);
    // Gathered with |= so that a press and release within one frame still counts.
    state.WasPressedThisFrame |= isPressed && !state.IsPressed;
    state.IsPressed = isPressed;
  }
  state.Value = value;
}

void InputDevice::BeginFrame() {
  _delta = {};
  _controls.erase("scroll");
  for (auto& [name, state] : _controls) state.WasPressedThisFrame = false;
}

std::string InputControl::Path() const { return std::string(DevicePath(Device->Kind())) + '/' + Name; }

bool InputControl::Matches(std::string_view pattern) const {
  const std::string prefix = pattern.starts_with('<') ? std::string(pattern) : '<' + std::string(pattern) + '>';
  // The closing slash keeps "<Gamepad>/leftStick" from matching "<Gamepad>/leftStickPress", yet
  // lets "<Gamepad>/dpad" match "<Gamepad>/dpad/up".
  return (Path() + '/').starts_with(prefix + '/');
}

std::string InputControl::ReadableName() const {
  std::string words;
  // "buttonSouth" becomes "Button South", and "dpad/up" becomes "Dpad/Up".
  for (const unsigned char letter : Name) {
    if (std::isupper(letter)) words += ' ';
    const bool startsWord = words.empty() || words.back() == '/';
    words += static_cast<char>(startsWord ? std::toupper(letter) : letter);
  }
  return words;
}

std::string InputControl::DisplayName() const {
  return ControlNames::Caption(Device->Kind(), Name).value_or(ReadableName());
}

}  // namespace Trovane
