#include "screens/shell/settings/OptionKeybind.h"

#include <string>
#include <utility>

#include "base/Log.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/Theme.h"
#include "screens/input/KeyPrompt.h"
#include "stage/Stage.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr Vec2 WellSize{150, 50};
constexpr float ArrowSide = 22;

/// What moves the focus, clicks or pauses can never be taken, nor F2, which opens the bug report on every screen.
RebindOptions OptionsFor(ControlSchemes scheme) {
  RebindOptions options{.CancelControl = "<Keyboard>/escape", .SettleSeconds = 0.1F};
  if (scheme == ControlSchemes::Gamepad) {
    options.Accepted = {"<Gamepad>"};
    options.Excluded = {"<Gamepad>/start", "<Gamepad>/dpad", "<Gamepad>/leftStick", "<Gamepad>/rightStick"};
  } else {
    options.Accepted = {"Keyboard", "Mouse"};
    options.Excluded = {"<Keyboard>/space",     "<Keyboard>/f2",        "<Keyboard>/upArrow",
                        "<Keyboard>/downArrow", "<Keyboard>/leftArrow", "<Keyboard>/rightArrow",
                        "<Mouse>/leftButton",   "<Mouse>/rightButton",  "<Mouse>/press"};
  }
  return options;
}

const std::string& PathOf(const InputAction& action, ControlSchemes scheme) {
  return action.Bindings()[DeviceManager::FindBinding(action, scheme).value()].EffectivePath();
}

}  // namespace

std::string OptionKeybind::LabelKey(std::string_view actionName, std::string_view actionLocKey) {
  const std::string_view key = actionLocKey.empty() ? actionName : actionLocKey;
  return key == "Proceed" ? "ProceedLaunchKeybind" : std::string(key);
}

OptionKeybind::OptionKeybind(std::string_view actionName, Vec2 size, std::string_view actionLocKey)
    : OptionView(actionName, LocalizeMisc(LabelKey(actionName, actionLocKey)), size, WellSize.x),
      _action(GetStage().Input().Action(actionName)),
      _bindingKeyPrompt(ControlArea().Add<Panel>(Look::Well).Sized(WellSize)),
      _waitingText(ControlArea().Add<Panel>(Look::Ring(Palette::Gold)).Sized(WellSize).Hidden()),
      _mainKeyArrows(_bindingKeyPrompt.Add().Stretched().Hidden()) {
  _bindingKeyPrompt.Add<KeyPrompt>(actionName, true).Scaled(1.3F);
  // They point at the key that a press of the select key would change.
  _mainKeyArrows.Add<Image>("icons/ArrowRight", ArrowSide).Dock(Align::Left, {6, 0});
  _mainKeyArrows.Add<Image>("icons/ArrowLeft", ArrowSide).Dock(Align::Right, {-6, 0});
  _waitingText.Add<Label>("...", Look::Title).At({0, 10});
  Listen(DeviceManager::OnDeviceChanged(), [this] { HideIfGamepad(); });
  HideIfGamepad();
}

// A row is hidden for a pad exactly when the pad has no button for its action: the rows are made from the actions, so
// the pad's own bindings tell it, and no flag of the row can fall out of step with them.
void OptionKeybind::HideIfGamepad() {
  SetActive(!DeviceManager::IsGamepad() || DeviceManager::FindBinding(_action, ControlSchemes::Gamepad));
}

void OptionKeybind::OnHoverEnter() {
  OptionView::OnHoverEnter();
  _mainKeyArrows.SetActive(!DeviceManager::IsMouse());
}

void OptionKeybind::OnHoverExit() {
  OptionView::OnHoverExit();
  _mainKeyArrows.SetActive(false);
}

// A finger has no keys to offer. One press starts one wait: the select key clicks the row before it selects it.
void OptionKeybind::OnClick() {
  if (!_isWaiting && !DeviceManager::IsTouchscreen()) StartRebindProcess(DeviceManager::GetCurrentControlScheme());
}

void OptionKeybind::OnSelectPressed() { OnClick(); }

// The scheme is fixed here, because another device may be picked up while the row waits. A second row that starts
// waiting ends the first one's wait, which switches the actions back on before the second switches them off: two rows
// waiting at once would both take the next key.
void OptionKeybind::StartRebindProcess(ControlSchemes scheme) {
  const std::string oldPath = PathOf(_action, scheme);
  Log::Info("[Rebind] Storing old binding path: {}", oldPath);
  RebindOptions options = OptionsFor(scheme);
  options.OnCanceled = [this] { SetWaiting(false); };
  options.OnCompleted = [this, scheme, oldPath] { RebindCompleted(scheme, oldPath); };
  _operation =
      GetStage().Input().StartRebinding(_action, *DeviceManager::FindBinding(_action, scheme), std::move(options));
  SetWaiting(true);
}

void OptionKeybind::RebindCompleted(ControlSchemes scheme, const std::string& oldBindingPath) {
  const std::string newPath = PathOf(_action, scheme);
  Log::Info("[Rebind] New binding path: {}", newPath);
  Log::Info("[Rebind] Current action: {}, Old binding path: {}", _action.Name(), oldBindingPath);
  for (InputAction& other : _action.Map().Actions()) {
    if (&other == &_action) continue;
    for (const InputBinding& binding : other.Bindings()) {
      if (binding.Groups.find(NameOf(scheme)) == std::string::npos) continue;
      Log::Info("[Rebind] Checking binding in {}: {}", other.Name(), binding.EffectivePath());
      if (binding.EffectivePath() != newPath) continue;
      Log::Info("[Rebind] Found duplicate binding in action: {}", other.Name());
      other.ApplyBindingOverride(*DeviceManager::FindBinding(other, scheme), oldBindingPath);
      Log::Info("[Rebind] Swapped binding - {} now uses: {}", other.Name(), oldBindingPath);
      break;
    }
  }
  SetWaiting(false);
}

void OptionKeybind::SetWaiting(bool isWaiting) {
  _isWaiting = isWaiting;
  isWaiting ? _action.Map().Disable() : _action.Map().Enable();
  _waitingText.SetActive(isWaiting);
  _bindingKeyPrompt.SetActive(!isWaiting);
}

// Left waiting, it would leave every action switched off.
void OptionKeybind::OnDestroy() {
  if (_operation) _operation->Cancel();
}

}  // namespace Trovane
