// The input system's action maps: reading them, finding actions, and the player's overrides.

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "stage/input/ControlNames.h"
#include "stage/input/InputSystem.h"

namespace Trovane {
namespace {

using Json = nlohmann::json;

// Asks about kinds of device, not attached ones, so a gamepad binding is valid with no gamepad
// plugged in.
bool IsControlPath(std::string_view path) {
  using enum DeviceKind;
  return std::ranges::any_of(std::initializer_list{Mouse, Keyboard, Gamepad, Touchscreen},
                             [path](DeviceKind kind) { return ControlNames::InPath(kind, path).has_value(); });
}

// A missing type means Button, but an unknown one throws, so a misspelt type stops the loading.
ActionType ReadType(const Json& action) {
  const std::string type = action.value("type", "Button");
  if (type == "Button") return ActionType::Button;
  if (type == "Value") return ActionType::Value;
  if (type == "PassThrough") return ActionType::PassThrough;
  throw std::runtime_error("Unknown action type: " + type);
}

/// A binding belongs to every control scheme that lists its device.
std::string SchemesOf(const std::string& path, const Json& schemes) {
  std::string groups;
  for (const auto& [name, devices] : schemes.items()) {
    // A device is listed as the beginning of a path, so every path that starts with that text
    // belongs to the scheme.
    if (std::ranges::none_of(devices,
                             [&](const Json& device) { return path.starts_with(device.get<std::string>()); })) {
      continue;
    }
    // Names are joined by semicolons: schemes A and B give "A;B". A path that no scheme lists gets
    // an empty string.
    groups += groups.empty() ? name : ';' + name;
  }
  return groups;
}

std::vector<InputBinding> ReadBindings(const Json& action, const Json& schemes) {
  std::vector<InputBinding> bindings;
  for (const Json& entry : action.at("bindings")) {
    // A bare string is short for an object that holds only a path; both forms are then read alike,
    // with a hold time of 0 unless one is given.
    const Json binding = entry.is_string() ? Json{{"path", entry}} : entry;
    const std::string path = binding.at("path");
    if (!IsControlPath(path)) throw std::runtime_error("Unknown control: " + path);
    bindings.push_back({.Path = path, .Groups = SchemesOf(path, schemes), .HoldSeconds = binding.value("hold", 0.f)});
  }
  return bindings;
}

}  // namespace

void InputSystem::LoadActions(const std::filesystem::path& file, bool withDeveloperBindings) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("Missing asset: " + file.string());
  const Json document = Json::parse(stream);

  for (const Json& entry : document.at("maps")) {
    // A deque leaves its elements in place when it grows at the end, so references to earlier
    // maps, and later _currentMap, stay valid.
    InputActionMap& map = _maps.emplace_back(entry.at("name"), ActionChanged);
    for (const Json& action : entry.at("actions")) {
      auto bindings = ReadBindings(action, document.at("schemes"));
      // The action itself is still created, only without bindings, so looking it up by name works
      // in either case.
      if (action.value("developerOnly", false) && !withDeveloperBindings) bindings.clear();
      map.Actions().emplace_back(map, action.at("name"), ReadType(action), std::move(bindings));
    }
    if (entry.value("alwaysEnabled", false)) map.Enable();
  }
  // With no maps in the file, at(0) throws. The first map is enabled here even if it is not marked
  // alwaysEnabled.
  SwitchCurrentActionMap(_maps.at(0).Name());
}

InputAction* InputSystem::FindAction(std::string_view name) {
  // Only the first slash separates: "Menu/Back" searches the map "Menu" for "Back", and without a
  // slash all maps are searched in the order of loading.
  const size_t slash = name.find('/');
  const bool namesMap = slash != std::string_view::npos;
  for (InputActionMap& map : _maps) {
    if (namesMap && map.Name() != name.substr(0, slash)) continue;
    if (InputAction* action = map.FindAction(namesMap ? name.substr(slash + 1) : name)) return action;
  }
  return nullptr;
}

InputAction& InputSystem::Action(std::string_view name) {
  if (InputAction* action = FindAction(name)) return *action;
  throw std::out_of_range("Unknown action: " + std::string(name));
}

void InputSystem::SwitchCurrentActionMap(std::string_view name) {
  const auto map = std::ranges::find(_maps, name, &InputActionMap::Name);
  // Thrown before anything is touched, so an unknown name leaves the current map as it was.
  if (map == _maps.end()) throw std::out_of_range("Unknown action map: " + std::string(name));
  // The old map is disabled before the new one is enabled. Switching to the map that is already
  // current skips this, so it is not interrupted.
  if (_currentMap && _currentMap != &*map) _currentMap->Disable();
  _currentMap = &*map;
  _currentMap->Enable();
}

std::string InputSystem::SaveBindingOverridesAsJson() {
  Json overrides = Json::array();
  for (InputActionMap& map : _maps) {
    for (const InputAction& action : map.Actions()) {
      for (const InputBinding& binding : action.Bindings()) {
        if (!binding.OverridePath) continue;
        // The default path is saved as the binding's identity, rather than its index, so
        // reordering an action's bindings does not move an override to another one.
        overrides.push_back(
            {{"action", map.Name() + '/' + action.Name()}, {"default", binding.Path}, {"path", *binding.OverridePath}});
      }
    }
  }
  return Json{{"bindings", overrides}}.dump(2);
}

bool InputSystem::LoadBindingOverridesFromJson(std::string_view json) {
  // Cleared first, so that bindings the text does not mention return to their defaults. An empty
  // text therefore means no overrides, and counts as success.
  RemoveAllBindingOverrides();
  if (json.empty()) return true;
  try {
    const Json document = Json::parse(json);
    for (const Json& entry : document.at("bindings")) {
      InputAction* action = FindAction(entry.at("action").get<std::string>());
      const std::string path = entry.at("path");
      // A saved action or control that is no longer known costs only its own entry, and the rest
      // still apply.
      if (!action || !IsControlPath(path)) continue;
      const auto binding =
          std::ranges::find(action->_bindings, entry.at("default").get<std::string>(), &InputBinding::Path);
      if (binding != action->_bindings.end()) binding->OverridePath = path;
    }
  } catch (const Json::exception& error) {
    // Entries before the faulty one may already have been applied. They are taken back, so a
    // broken text never leaves a mixture. This covers bad syntax as well as missing keys and
    // values of the wrong type.
    RemoveAllBindingOverrides();
    Log::Warning("The saved key bindings are unreadable, so the defaults apply: {}", Log::Escaped(error.what()));
    return false;
  }
  return true;
}

void InputSystem::RemoveAllBindingOverrides() {
  for (InputActionMap& map : _maps) map.RemoveAllBindingOverrides();
}

}  // namespace Trovane
