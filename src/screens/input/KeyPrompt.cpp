#include "screens/input/KeyPrompt.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "rules/core/DataManager.h"
#include "screens/common/LocalizationUtils.h"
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

// The pictures and words come from a fixed table, by control and by make of pad, rather than from records that a
// designer keeps per device: there are three makes of pad and a mouse, and the table covers every control that a
// binding of ours can name. A pad button shows the same whether it is pressed or held; no binding of ours on a pad asks
// for a hold, and only a finger's picture tells a hold from a tap.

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

std::string Lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

std::string_view CaptionOf(const PadButton& button, const std::string& make) {
  const std::string lowered = Lowered(make);
  const auto mentions = [&](std::string_view word) { return lowered.find(word) != std::string::npos; };
  if (mentions("dual") || mentions("playstation")) return button.PlayStation;
  return mentions("switch") || mentions("nintendo") ? button.Switch : button.Xbox;
}

/// The keys that bear a word, and the texts that name them as the player's keyboards do, such as "Intro" in Spain.
constexpr std::pair<std::string_view, std::string_view> WordKeys[] = {
    {"backspace", "KeyBackspace_Misc"}, {"enter", "KeyEnter_Misc"}, {"space", "KeySpace_Misc"}};

/// What the player's keyboards call a key; a key without a word of its own, or a text, keeps its name.
std::string CaptionOf(const InputControl& control) {
  const auto* word = std::ranges::find(WordKeys, control.Name, &std::pair<std::string_view, std::string_view>::first);
  if (control.Device->Kind() != DeviceKind::Keyboard || word == std::end(WordKeys)) return control.DisplayName();
  const std::string caption = LocalizationUtils::Unprocessed(std::string(word->second));
  return caption.empty() ? control.DisplayName() : caption;
}

/// The picture of a mouse button or of a finger, or nothing.
std::string_view PointerPictureOf(const InputControl& control, bool isHold) {
  if (control.Device->Kind() == DeviceKind::Touchscreen) return isHold ? "prompts/Hold" : "prompts/Tap";
  if (control.Device->Kind() != DeviceKind::Mouse) return "";
  if (control.Name == "leftButton") return "prompts/MouseLeft";
  return control.Name == "rightButton" ? "prompts/MouseRight" : "";
}

}  // namespace

KeyPrompt::KeyPrompt(std::string_view actionName, bool isAlwaysShown)
    : AlwaysShowPrompt(isAlwaysShown), _action(GetStage().Input().Action(actionName)) {
  Sized({Height, Height});
  IgnoresLayout = true;
}

bool KeyPrompt::IsActivated() const {
  // Keyboard-and-mouse mode is never on, so the mouse and the keyboard are told apart.
  if (AlwaysShowPrompt) return true;
  if (DeviceManager::IsMouse() && HideWhenUsingMouse) return false;
  if (DeviceManager::IsKeyboard() && HideWhenUsingKeyboardOrInKBM) return false;
  if (DeviceManager::IsMouse() != IsMousePrompt) return false;
  return DataManager::SettingsData().KeyPromptsEnabled || ShowWhenPromptsDisabled;
}

const InputBinding* KeyPrompt::FindBindingToShow() const {
  if (!IsActivated()) return nullptr;
  // A finger has no keys of its own, so a key's prompt that is always shown borrows the keyboard's.
  const bool borrowsKeyboard = DeviceManager::IsTouchscreen() && !IsMousePrompt;
  const auto index = DeviceManager::FindBinding(
      _action, borrowsKeyboard ? ControlSchemes::KeyboardAndMouse : DeviceManager::GetCurrentControlScheme());
  return index ? &_action.Bindings()[*index] : nullptr;
}

void KeyPrompt::Update(float /*deltaTime*/) {
  const KeyPromptGate* gate = FindInParents<KeyPromptGate>();
  const InputBinding* binding = gate && gate->IsHoldingBack(_action.Name()) ? nullptr : FindBindingToShow();
  const auto control = binding != nullptr ? GetStage().Input().FindControl(binding->EffectivePath()) : std::nullopt;
  const auto shown = control ? std::optional(Shown{*control, binding->HoldSeconds > 0}) : std::nullopt;
  if (shown == _shown) return;
  _shown = shown;
  DestroyChildren();
  if (shown) Show(*shown);
}

void KeyPrompt::Show(const Shown& shown) {
  const InputControl& control = shown.Control;
  if (const std::string_view picture = PointerPictureOf(control, shown.IsHold); !picture.empty()) {
    Sized({Height, Height}).Add<Image>(picture, IconSide);
    return;
  }
  const auto* button = std::ranges::find(PadButtons, control.Name, &PadButton::Control);
  if (control.Device->Kind() != DeviceKind::Gamepad || button == std::end(PadButtons)) {
    ShowCap(CaptionOf(control), Palette::Text, 6);
    return;
  }
  const std::string_view face = CaptionOf(*button, control.Device->RawPath());
  if (face.starts_with("prompts/")) {
    Sized({Height, Height}).Add<Image>(face, IconSide);
    return;
  }
  const std::string path = Lowered(control.Path());
  const bool isShoulder =
      std::ranges::any_of(std::initializer_list<std::string_view>{"shoulder", "bumper", "trigger"},
                          [&](std::string_view word) { return path.find(word) != std::string::npos; });
  ShowCap(std::string(face), button->Fill, isShoulder ? 9 : Height).Scaled(isShoulder ? ShoulderScale : 1);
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
