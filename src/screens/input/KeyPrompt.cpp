#include "screens/input/KeyPrompt.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "rules/core/DataManager.h"
#include "screens/common/Theme.h"
#include "screens/input/DeviceManager.h"
#include "stage/Image.h"
#include "stage/Label.h"
#include "stage/Panel.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

constexpr float Height = 26;
constexpr float IconSide = 32;
constexpr float ShoulderScale = 1.25F;

/// What each make of pad calls a button: a word, or the name of a picture.
struct PadButton {
  std::string_view Control;
  std::string_view Xbox;
  std::string_view PlayStation;
  std::string_view Switch;
  Color Fill = Palette::Quiet;
};

constexpr PadButton PadButtons[] = {
    {"buttonSouth", "A", "prompts/Cross", "B", Palette::Budge},
    {"buttonEast", "B", "prompts/Circle", "A", Palette::Danger},
    {"buttonWest", "X", "prompts/Square", "Y", Palette::Attack},
    {"buttonNorth", "Y", "prompts/Triangle", "X", Palette::Gold},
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

const InputBinding* KeyPrompt::FindBindingToShow() const {
  const bool isWanted = !DeviceManager::IsMouse() && DataManager::SettingsData().KeyPromptsEnabled;
  if (!isWanted && !_isAlwaysShown) return nullptr;
  // A finger has no keys of its own, so a prompt that is always shown borrows the keyboard's.
  const auto index =
      DeviceManager::FindBinding(_action, DeviceManager::IsTouchscreen() ? ControlSchemes::KeyboardAndMouse
                                                                         : DeviceManager::GetCurrentControlScheme());
  return index ? &_action.Bindings()[*index] : nullptr;
}

void KeyPrompt::Update(float /*deltaTime*/) {
  const KeyPromptGate* gate = FindInParents<KeyPromptGate>();
  const InputBinding* binding = gate && gate->IsHoldingBack(_action.Name()) ? nullptr : FindBindingToShow();
  const auto control = binding != nullptr ? GetStage().Input().FindControl(binding->EffectivePath()) : std::nullopt;
  if (control == _shown) return;
  _shown = control;
  DestroyChildren();
  if (control) Show(*control);
}

void KeyPrompt::Show(const InputControl& control) {
  const auto* button = std::ranges::find(PadButtons, control.Name, &PadButton::Control);
  if (control.Device->Kind() != DeviceKind::Gamepad || button == std::end(PadButtons)) {
    ShowCap(control.DisplayName(), Palette::Text, 6);
    return;
  }
  const std::string_view face = CaptionOf(*button, control.Device->RawPath());
  if (face.starts_with("prompts/")) {
    Sized({Height, Height}).Add<Image>(face, IconSide);
  } else {
    const bool isShoulder = control.Name.ends_with("Shoulder") || control.Name.ends_with("Trigger");
    ShowCap(std::string(face), button->Fill, isShoulder ? 9 : Height).Scaled(isShoulder ? ShoulderScale : 1);
  }
}

// The prompt takes the cap's size, so that a long name grows inwards from the edge it is docked to.
Node& KeyPrompt::ShowCap(const std::string& caption, Color fill, float radius) {
  auto& cap = Add<Panel>(PanelStyle{.Fill = fill, .Radius = radius, .Border = 2, .BorderColor = Palette::Ink});
  const auto& label =
      cap.Add<Label>(caption, TextStyle{.Size = 15, .Color = Palette::Ink, .Bold = true, .HasMarkup = false});
  Sized({std::max(Height, label.TextSize().x + 14), Height});
  return cap.Stretched();
}

}  // namespace Trovane
