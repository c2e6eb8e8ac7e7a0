#include "screens/input/KeyPrompt.h"

#include <algorithm>
#include <string>

#include "rules/core/DataManager.h"
#include "screens/common/Theme.h"
#include "screens/input/DeviceManager.h"
#include "stage/Label.h"
#include "stage/Panel.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

constexpr float Height = 26;

struct PadButton {
  std::string_view Control;
  std::string_view Xbox;
  std::string_view PlayStation;
  std::string_view Switch;
  Color Fill = Palette::Quiet;
};

constexpr PadButton PadButtons[] = {
    {"buttonSouth", "A", "×", "B", Palette::Budge},
    {"buttonEast", "B", "○", "A", Palette::Danger},
    {"buttonWest", "X", "□", "Y", Palette::Attack},
    {"buttonNorth", "Y", "△", "X", Palette::Gold},
    {"leftShoulder", "LB", "L1", "L"},
    {"rightShoulder", "RB", "R1", "R"},
    {"leftTrigger", "LT", "L2", "ZL"},
    {"rightTrigger", "RT", "R2", "ZR"},
    {"leftStickPress", "LS", "L3", "LS"},
    {"rightStickPress", "RS", "R3", "RS"},
    {"start", "Menu", "Options", "+"},
    {"select", "View", "Share", "-"},
};

std::string_view CaptionOf(const PadButton& button, std::string make) {
  std::ranges::transform(make, make.begin(), [](unsigned char letter) { return std::tolower(letter); });
  const auto mentions = [&](std::string_view word) { return make.find(word) != std::string::npos; };
  if (mentions("dual") || mentions("playstation")) return button.PlayStation;
  return mentions("switch") || mentions("nintendo") ? button.Switch : button.Xbox;
}

}  // namespace

KeyPrompt::KeyPrompt(std::string_view actionName, bool isAlwaysShown)
    : _action(GetStage().Input().Action(actionName)), _isAlwaysShown(isAlwaysShown) {
  Sized({Height, Height});
  IgnoresLayout = true;
}

void KeyPrompt::Update(float /*deltaTime*/) {
  std::optional<InputControl> control;
  if (_isAlwaysShown || (DeviceManager::IsGamepadOrOnlyKeyboard() && DataManager::SettingsData().KeyPromptsEnabled)) {
    const auto scheme = DeviceManager::IsGamepad() ? ControlSchemes::Gamepad : ControlSchemes::KeyboardAndMouse;
    if (const auto index = DeviceManager::FindBinding(_action, scheme)) {
      control = GetStage().Input().FindControl(_action.Bindings()[*index].EffectivePath());
    }
  }
  if (control == _shown) return;
  _shown = control;
  DestroyChildren();
  if (control) Show(*control);
}

void KeyPrompt::Show(const InputControl& control) {
  const auto* button = std::ranges::find(PadButtons, control.Name, &PadButton::Control);
  const bool isPad = control.Device->Kind() == DeviceKind::Gamepad && button != std::end(PadButtons);
  auto& cap = Add<Panel>(PanelStyle{.Fill = isPad ? button->Fill : Palette::Text,
                                    .Radius = isPad ? Height : 6,
                                    .Border = 2,
                                    .BorderColor = Palette::Ink});
  const std::string caption =
      isPad ? std::string(CaptionOf(*button, control.Device->RawPath())) : control.DisplayName();
  const auto& label =
      cap.Add<Label>(caption, TextStyle{.Size = 15, .Color = Palette::Ink, .Bold = true, .HasMarkup = false});
  cap.Sized({std::max(Height, label.TextSize().x + 14), Height});
}

}  // namespace Trovane
