/*
 * Translates between SDL's key and button codes and the names used in binding paths, and finds
 * short captions for prompts. Small tables hold the names that differ from SDL's; other keys get
 * theirs from SDL's scancode names. Checking or captioning such a key runs this backwards, by
 * trying scancodes until Key gives the wanted name, so a change to Key also changes which bindings
 * are accepted.
 */
#include "stage/input/ControlNames.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <span>

#include <SDL.h>

namespace Trovane::ControlNames {
namespace {

struct NamedCode {
  int Code;
  std::string_view Name;
  // Empty where the table has no caption; Caption() then asks SDL about a keyboard key and gives
  // nothing for other devices.
  std::string_view Caption = {};
};

/// The keys whose name or caption differs from SDL's.
constexpr NamedCode Keys[] = {
    {SDL_SCANCODE_RETURN, "enter"},           {SDL_SCANCODE_ESCAPE, "escape", "Esc"},
    {SDL_SCANCODE_UP, "upArrow", "Up"},       {SDL_SCANCODE_DOWN, "downArrow", "Down"},
    {SDL_SCANCODE_LEFT, "leftArrow", "Left"}, {SDL_SCANCODE_RIGHT, "rightArrow", "Right"},
    {SDL_SCANCODE_GRAVE, "backquote"},        {SDL_SCANCODE_SLASH, "slash"},
    {SDL_SCANCODE_BACKSLASH, "backslash"},    {SDL_SCANCODE_KP_DIVIDE, "keypadDivide", "Keypad /"},
};

constexpr NamedCode MouseButtons[] = {
    {SDL_BUTTON_LEFT, "leftButton", "LMB"},     {SDL_BUTTON_RIGHT, "rightButton", "RMB"},
    {SDL_BUTTON_MIDDLE, "middleButton", "MMB"}, {SDL_BUTTON_X1, "backButton", "M4"},
    {SDL_BUTTON_X2, "forwardButton", "M5"},
};

// The d-pad names hold a slash of their own, which InPath keeps, as it strips just the device
// prefix: "<Gamepad>/dpad/up" gives "dpad/up".
constexpr NamedCode GamepadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "buttonSouth"},
    {SDL_CONTROLLER_BUTTON_B, "buttonEast"},
    {SDL_CONTROLLER_BUTTON_X, "buttonWest"},
    {SDL_CONTROLLER_BUTTON_Y, "buttonNorth"},
    {SDL_CONTROLLER_BUTTON_BACK, "select"},
    {SDL_CONTROLLER_BUTTON_START, "start"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "leftStickPress", "L3"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "rightStickPress", "R3"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "leftShoulder"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rightShoulder"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "dpad/up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "dpad/down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "dpad/left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "dpad/right"},
};

std::string_view NameOf(std::span<const NamedCode> table, int code) {
  const auto found = std::ranges::find(table, code, &NamedCode::Code);
  return found == table.end() ? std::string_view{} : found->Name;
}

std::span<const NamedCode> TableOf(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::Mouse: return MouseButtons;
    case DeviceKind::Keyboard: return Keys;
    case DeviceKind::Gamepad: return GamepadButtons;
    case DeviceKind::Touchscreen: break;
  }
  return {};
}

std::optional<SDL_Scancode> ScancodeOf(std::string_view key) {
  // Codes without a name make Key return an empty text, so an empty key would match the first of
  // them; the test on key.empty() rules that out.
  for (int code = 0; code < SDL_NUM_SCANCODES && !key.empty(); ++code) {
    if (Key(code) == key) return static_cast<SDL_Scancode>(code);
  }
  return std::nullopt;
}

bool Exists(DeviceKind kind, std::string_view control) {
  const auto table = TableOf(kind);
  if (std::ranges::find(table, control, &NamedCode::Name) != table.end()) return true;
  const auto isOneOf = [control](std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, control) != names.end();
  };
  // What is left has no code in the tables: vectors, triggers, positions, and the keys that SDL
  // names itself.
  switch (kind) {
    case DeviceKind::Mouse: return isOneOf({"position", "scroll"});
    case DeviceKind::Keyboard: return control == "arrows" || ScancodeOf(control);
    case DeviceKind::Gamepad: return isOneOf({"dpad", "leftStick", "rightStick", "leftTrigger", "rightTrigger"});
    case DeviceKind::Touchscreen: return isOneOf({"position", "press"});
  }
  return false;
}

}  // namespace

std::string Key(int scancode) {
  // The table goes first, since SDL's "Up" would otherwise come out as "up" and not "upArrow".
  std::string name(NameOf(Keys, scancode));
  if (!name.empty()) return name;
  // SDL's "Left Shift" loses its space and first capital to become "leftShift"; a code that SDL
  // has no name for stays empty.
  name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
  std::erase(name, ' ');
  if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

std::string_view MouseButton(int button) { return NameOf(MouseButtons, button); }

std::string_view GamepadButton(int button) { return NameOf(GamepadButtons, button); }

// The result is a view into the caller's path, so it is valid only as long as that text.
std::optional<std::string_view> InPath(DeviceKind kind, std::string_view path) {
  const std::string prefix = std::string(DevicePath(kind)) + '/';
  if (!path.starts_with(prefix)) return std::nullopt;
  path.remove_prefix(prefix.size());
  return Exists(kind, path) ? std::optional(path) : std::nullopt;
}

std::optional<std::string> Caption(DeviceKind kind, std::string_view control) {
  const auto table = TableOf(kind);
  const auto found = std::ranges::find(table, control, &NamedCode::Name);
  if (found != table.end() && !found->Caption.empty()) return std::string(found->Caption);

  if (const auto scancode = kind == DeviceKind::Keyboard ? ScancodeOf(control) : std::nullopt) {
    const SDL_Keycode key = SDL_GetKeyFromScancode(*scancode);
    // Only printable ASCII above the space counts as a cap. Enter, which has no caption in the
    // table, maps to a carriage return (13), fails the test and is left for the caller to put in
    // words.
    if (key > ' ' && key <= '~') return SDL_GetKeyName(key);
  }
  return std::nullopt;
}

}  // namespace Trovane::ControlNames
