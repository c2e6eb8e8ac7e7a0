#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "stage/input/InputDevice.h"

/// The names that bindings use for SDL's keys and buttons. What has no name gives an empty text.
namespace Trovane::ControlNames {

/// Keys are named for their place on the keyboard, so that bindings work in every layout and script.
std::string Key(int scancode);
std::string_view MouseButton(int button);
std::string_view GamepadButton(int button);

/// The control's name in a path such as "<Mouse>/leftButton", if it names a control of this kind of device.
std::optional<std::string_view> InPath(DeviceKind kind, std::string_view path);

/// The text for a key cap, where it is not simply the name in words.
std::optional<std::string> Caption(DeviceKind kind, std::string_view control);

}  // namespace Trovane::ControlNames
