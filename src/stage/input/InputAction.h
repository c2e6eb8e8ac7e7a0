#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "base/Signal.h"
#include "stage/input/InputDevice.h"

namespace Trovane {

class InputAction;
class InputActionMap;

/// Ties an action to a control, for the control schemes named in its groups.
struct InputBinding {
  std::string Path;
  /// The control schemes, separated by ";".
  std::string Groups;
  /// Above zero, the action is performed only once the control has been held still for this long.
  float HoldSeconds = 0;
  /// The player's own choice of control.
  std::optional<std::string> OverridePath = std::nullopt;

  const std::string& EffectivePath() const { return OverridePath ? *OverridePath : Path; }
};

enum class ActionType {
  Button,       ///< Started and performed by a press, cancelled by its release.
  Value,        ///< Like a button, and performed again at each change while it is held.
  PassThrough,  ///< Performed at each change, and nothing else.
};

enum class ActionPhase { Disabled, Waiting, Started, Performed, Canceled };

/// What a handler is told. It may be kept: its value is always the action's present one.
struct InputContext {
  const InputAction* Action = nullptr;
  InputControl Control;
  ActionPhase Phase = ActionPhase::Waiting;

  glm::vec2 ReadValue() const;
  bool IsFrom(DeviceKind kind) const { return Control.Device && Control.Device->Kind() == kind; }
};

/// Something the player can do, by name. Only a fresh press starts it: a key already down when its map is enabled
/// does nothing until it is pressed again.
class InputAction {
 public:
  InputAction(InputActionMap& map, std::string name, ActionType type, std::vector<InputBinding> bindings);

  Signal<const InputContext&> Started;
  Signal<const InputContext&> Performed;
  Signal<const InputContext&> Canceled;

  const std::string& Name() const { return _name; }
  InputActionMap& Map() const { return _map; }
  const std::vector<InputBinding>& Bindings() const { return _bindings; }

  ActionPhase Phase() const;
  bool IsPressed() const { return _activeControl.has_value(); }
  glm::vec2 ReadValue() const { return _activeControl ? _activeControl->ReadValue() : glm::vec2{}; }

  void ApplyBindingOverride(size_t index, std::string path);
  void RemoveAllBindingOverrides();

 private:
  friend class InputActionMap;
  friend class InputSystem;

  void Process(const ControlChange& change);
  void Advance(float realSeconds);
  void Start(const InputControl& control, float holdSeconds);
  void Perform();
  void Cancel();
  void Raise(ActionPhase phase, InputControl control);

  struct Hold {
    float SecondsLeft;
    glm::vec2 Origin;
  };

  InputActionMap& _map;
  std::string _name;
  ActionType _type;
  std::vector<InputBinding> _bindings;
  std::optional<InputControl> _activeControl;
  std::optional<Hold> _hold;
};

/// Actions that are switched on and off together.
class InputActionMap {
 public:
  InputActionMap(std::string name, Signal<const InputContext&>& actionChanged);

  const std::string& Name() const { return _name; }
  std::deque<InputAction>& Actions() { return _actions; }
  InputAction* FindAction(std::string_view name);

  bool IsEnabled() const { return _isEnabled; }
  void Enable() { _isEnabled = true; }
  /// Also cancels the actions that are under way.
  void Disable();

  void RemoveAllBindingOverrides();

 private:
  friend class InputAction;

  std::string _name;
  Signal<const InputContext&>& _actionChanged;
  std::deque<InputAction> _actions;
  bool _isEnabled = false;
};

}  // namespace Trovane
