/*
 * Turns changes of controls into the started, performed and canceled signals of named actions.
 * Process takes the changes and Advance the passing time; between them they drive Start, Perform
 * and Cancel, which report through Raise. The state is a pair: the control that holds the action,
 * and a hold timer that exists only while that control is set. Handlers may disable the map
 * midway, so state is changed before a signal goes out.
 */
#include "stage/input/InputAction.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <glm/geometric.hpp>

#include "base/Log.h"

namespace Trovane {
namespace {

/// A finger that strays further than this many pixels is dragging, not holding.
constexpr float HoldSlack = 24;

}  // namespace

glm::vec2 InputContext::ReadValue() const { return Action ? Action->ReadValue() : glm::vec2{}; }

InputAction::InputAction(InputActionMap& map, std::string name, ActionType type, std::vector<InputBinding> bindings)
    : _map(map), _name(std::move(name)), _type(type), _bindings(std::move(bindings)) {}

// A button without a hold already reads as Performed while its Started handlers run, though their
// context says Started.
ActionPhase InputAction::Phase() const {
  if (!_map.IsEnabled()) return ActionPhase::Disabled;
  if (!_activeControl) return ActionPhase::Waiting;
  return _hold ? ActionPhase::Started : ActionPhase::Performed;
}

void InputAction::ApplyBindingOverride(size_t index, std::string path) {
  _bindings.at(index).OverridePath = std::move(path);
}

void InputAction::RemoveAllBindingOverrides() {
  for (InputBinding& binding : _bindings) binding.OverridePath.reset();
}

void InputAction::Process(const ControlChange& change) {
  const InputControl& control = change.Control;
  // Compared before the bindings are searched, so the release is still noticed after an override
  // has changed the path.
  if (_activeControl == control) {
    if (!control.IsPressed()) {
      Cancel();
    } else if (_type == ActionType::Value) {
      Perform();
    }
    return;
  }

  const auto binding = std::ranges::find(_bindings, control.Path(), &InputBinding::EffectivePath);
  if (binding == _bindings.end()) return;
  // This leaves _activeControl empty, so a pass-through action stays Waiting and reports releases
  // as performed too.
  if (_type == ActionType::PassThrough) {
    Raise(ActionPhase::Performed, control);
  } else if (change.IsPress() && !_activeControl) {
    Start(control, binding->HoldSeconds);
  }
}

void InputAction::Advance(float realSeconds) {
  if (!_hold) return;
  _hold->SecondsLeft -= realSeconds;
  // Straying is tested first, so a finger that has moved too far cancels even if the time ran out
  // in the same step. A device with no stored position reads zero both times and never strays.
  if (glm::distance(_activeControl->Device->Position(), _hold->Origin) > HoldSlack) {
    Cancel();
  } else if (_hold->SecondsLeft <= 0) {
    Perform();
  }
}

void InputAction::Start(const InputControl& control, float holdSeconds) {
  _activeControl = control;
  if (holdSeconds > 0) _hold = Hold{.SecondsLeft = holdSeconds, .Origin = control.Device->Position()};
  Raise(ActionPhase::Started, control);
  // If a Started handler disabled the map, Cancel has cleared both fields, and Perform then raises
  // nothing.
  if (!_hold) Perform();
}

void InputAction::Perform() {
  _hold.reset();
  if (_activeControl) Raise(ActionPhase::Performed, *_activeControl);  // A handler may have disabled the map.
}

void InputAction::Cancel() {
  _hold.reset();
  // Emptied before the signal, so handlers read a zero value and a nested Disable can't cancel
  // twice.
  if (auto control = std::exchange(_activeControl, std::nullopt)) Raise(ActionPhase::Canceled, std::move(*control));
}

// Takes the control by value, because a handler can clear _activeControl while the signals are
// still going out.
void InputAction::Raise(ActionPhase phase, InputControl control) {
  const InputContext context{.Action = this, .Control = std::move(control), .Phase = phase};
  const auto& handlers = phase == ActionPhase::Started     ? Started
                         : phase == ActionPhase::Performed ? Performed
                                                           : Canceled;
  try {
    _map._actionChanged.Emit(context);
    handlers.Emit(context);
  } catch (const std::exception& error) {
    Log::Error("A handler of the action {} failed: {}", _name, error.what());
  }
}

InputActionMap::InputActionMap(std::string name, Signal<const InputContext&>& actionChanged)
    : _name(std::move(name)), _actionChanged(actionChanged) {}

InputAction* InputActionMap::FindAction(std::string_view name) {
  const auto found = std::ranges::find(_actions, name, &InputAction::Name);
  return found == _actions.end() ? nullptr : &*found;
}

void InputActionMap::Disable() {
  // Cleared first, so that Canceled handlers already see the phase as Disabled.
  _isEnabled = false;
  for (InputAction& action : _actions) action.Cancel();
}

void InputActionMap::RemoveAllBindingOverrides() {
  for (InputAction& action : _actions) action.RemoveAllBindingOverrides();
}

}  // namespace Trovane
