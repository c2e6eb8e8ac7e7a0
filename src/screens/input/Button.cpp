#include "screens/input/Button.h"

#include <algorithm>

#include <fmt/format.h>

#include "screens/common/SoundPlayer.h"
#include "screens/input/DeviceManager.h"
#include "screens/input/InputHandler.h"
#include "screens/input/KeyPrompt.h"
#include "screens/input/MobileTapConfirmGroup.h"
#include "stage/Image.h"

namespace Trovane {
namespace {

constexpr float MinimumHitboxScale = 1.15F;
constexpr float HoverBrightness = 1.15F;

}  // namespace

ButtonView::ButtonView(Vec2 size, std::function<void()> onClick)
    : OnClickEvent(std::move(onClick)), _mover(Add().Stretched()), _face(_mover.Add().Stretched()) {
  Sized(size);
}

Vec2 ButtonView::HitMargin() const {
  const Vec2 size = Size();
  if (size.x <= 0 || size.y <= 0) return HitPadding;
  return glm::max(HitPadding, size * (MinimumHitboxScale - 1) / 2.0F);
}

void ButtonView::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  _mover.Effects.Grey = isEnabled ? 0 : 0.85F;
  _mover.Tint = isEnabled ? Color::White : 0x9088b8_rgb;
}

ButtonView& ButtonView::WithPrompt(std::string_view actionName) {
  Add<KeyPrompt>(actionName).Dock(Align::TopRight, {-2, 12});
  return *this;
}

void ButtonView::OnClick() {
  if (!_isEnabled) {
    SoundPlayer::PlaySound(SoundName::P_Error);
    _face.ShakePosition(0.2F, Vec2{5, 0}, {.Vibrato = 30});
    return;
  }
  auto* group = FindInParents<MobileTapConfirmGroup>();
  if (group != nullptr && !group->TryConfirm(*this)) return;

  _face.KillTweens();
  _face.Scaled(0.93F).TweenScale(1, 0.3F).Ease(OutBack).Unscaled();
  if (PressSound != SoundName::None) SoundPlayer::PlaySound(PressSound);
  if (group != nullptr) group->Release(*this);
  // Among cards to choose from, one that does nothing is tapped to be read.
  if (group != nullptr && !OnClickEvent && DeviceManager::IsTouchscreen()) return;
  HideTooltip();
  if (DeviceManager::IsTouchscreen()) Hub().OnViewItemHoverExit(*this);  // A finger that has lifted hovers nothing.
  if (const auto action = OnClickEvent) action();
}

void ButtonView::OnHoverEnter() {
  if (!SuppressTooltipOnTouchscreen || !DeviceManager::IsTouchscreen()) AViewItem::OnHoverEnter();
  _face.Effects.Brightness = HoverBrightness;
  _face.KillTweens();
  _face.TweenScale(1.03F, 0.1F).Unscaled();
  SoundPlayer::PlaySound(SoundName::P_HoverAnything);
}

void ButtonView::OnHoverExit() {
  AViewItem::OnHoverExit();
  if (auto* group = FindInParents<MobileTapConfirmGroup>()) group->Release(*this);
  _face.Effects.Brightness = 1;
  _face.TweenScale(1, 0.1F).Unscaled();
}

Button::Button(std::string caption, Vec2 size, const ButtonStyle& style, std::function<void()> onClick)
    : ButtonView(size, std::move(onClick)),
      _plate(Face().Add<Panel>().Stretched()),
      _caption(Face()
                   .Add<Label>(std::move(caption), Look::Heading.WithSize(std::clamp(size.y * 0.38F, 18.0F, 36.0F)))
                   .Stretched({8, 2})) {
  SetStyle(style);
}

void Button::SetStyle(const ButtonStyle& style) {
  _plate.Style = {
      .Fill = style.Fill, .Radius = 14, .Border = 2.5F, .BorderColor = style.Edge, .Lip = 6, .LipColor = style.Shade};
  _caption.Style.Color = style.Text;
}

Button& AddIconButton(Node& parent, std::string_view icon, std::function<void()> onClick) {
  auto& button = parent.Add<Button>("", Vec2{56, 56}, Buttons::Quiet, std::move(onClick));
  button.Face().Add<Image>(fmt::format("icons/{}", icon), 34);
  return button;
}

}  // namespace Trovane
