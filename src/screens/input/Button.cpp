/*
 * Gives buttons their answer to hover and click, and draws the plate, caption and outline of the
 * standard one. A click first passes the `MobileTapConfirmGroup` above the button, if there is
 * one, which may hold it back; then the action runs and the press animation starts. While
 * `_isPressing` is set, the hover handlers leave the face's brightness to that animation.
 */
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
constexpr float HoverBrightness = 1.2F;
constexpr float PressBrightness = 0.8F;
constexpr float LipDepth = 6;
constexpr float OutlineGap = 5;

/// The little jolt of a press or a hover: a tenth of a second of shaking by one unit. It runs in real time, so that
/// buttons answer alike at every game speed and in the console that stops time.
void Jolt(Node& face) {
  // Finishes what still runs on the face first, so that quick shakes do not pile up.
  face.CompleteTweens();
  face.ShakePosition(0.1F, 1, {.Vibrato = 10, .Randomness = 90, .FadesOut = true}).Unscaled();
}

}  // namespace

ButtonView::ButtonView(Vec2 size, std::function<void()> onClick)
    : OnClickEvent(std::move(onClick)), _mover(Add().Stretched()), _face(_mover.Add().Stretched()) {
  Sized(size);
}

Vec2 ButtonView::HitMargin() const {
  const Vec2 size = Size();
  if (size.x <= 0 || size.y <= 0) return HitPadding;
  // A 200 by 60 button gets 200 * 0.15 / 2 = 15 units at each side and 4.5 above and below, unless
  // `HitPadding` is larger on that axis.
  return glm::max(HitPadding, size * (MinimumHitboxScale - 1) / 2.0F);
}

ButtonView& ButtonView::WithPrompt(std::string_view actionName) {
  Add<KeyPrompt>(actionName).Dock(Align::TopRight, {-2, 12});
  return *this;
}

void ButtonView::OnClick() {
  auto* group = FindInParents<MobileTapConfirmGroup>();
  if (group != nullptr && !group->TryConfirm(*this)) return;
  const bool keepsTooltip = group != nullptr && group->KeepTooltipOpenAfterClick(*this);

  // Runs a copy, so that an action that sets `OnClickEvent` anew does not destroy the function it
  // is running in. The button itself must outlast the call, as the lines below still use it.
  if (const auto action = OnClickEvent) action();
  if (group != nullptr) group->OnButtonConfirmed(*this);
  if (!keepsTooltip) {
    HideTooltip();
    if (DeviceManager::IsTouchscreen()) Hub().OnViewItemHoverExit(*this);  // A finger that has lifted hovers nothing.
  }
  if (PressSound != SoundName::None) SoundPlayer::PlaySound(PressSound);
  Jolt(_face);
  // Set after the jolt, so that finishing an earlier press in there cannot clear it.
  _isPressing = true;
  _face.Sequence()
      .Insert(0, _face.TweenField(_face.Effects.Brightness, PressBrightness, 0.1F))
      .Insert(0.3F, _face.TweenField(_face.Effects.Brightness, 1, 0.1F))
      .OnComplete([this] { _isPressing = false; })
      .Unscaled();
}

void ButtonView::OnHoverEnter() {
  if (!SuppressTooltipOnTouchscreen || !DeviceManager::IsTouchscreen()) AViewItem::OnHoverEnter();
  // A jolt during a press would finish the press animation early.
  if (!_isPressing) {
    Jolt(_face);
    _face.Effects.Brightness = HoverBrightness;
  }
  if (OutlineImage) OutlineImage->SetActive(true);
  if (!IsSilent) SoundPlayer::PlaySound(SoundName::P_HoverAnything);
}

void ButtonView::OnHoverExit() {
  if (auto* group = FindInParents<MobileTapConfirmGroup>()) group->OnButtonHoverExit(*this);
  AViewItem::OnHoverExit();
  if (!_isPressing) _face.Effects.Brightness = 1;
  if (OutlineImage) OutlineImage->SetActive(false);
}

// The outline reaches 5 + 3 = 8 units past the face at top and bottom and sits 3 lower, so it
// clears the plate by 5 above and the 6-deep lip by 5 below.
Button::Button(std::string caption, Vec2 size, const ButtonStyle& style, std::function<void()> onClick)
    : ButtonView(size, std::move(onClick)),
      _plate(Face().Add<Panel>().Stretched()),
      _caption(Face()
                   .Add<Label>(std::move(caption), Look::Heading.WithSize(std::clamp(size.y * 0.38F, 18.0F, 36.0F)))
                   .Stretched({8, 2})),
      // A ring a little way out from the plate and its lip, which shows below it.
      _outline(
          Face().Add<Panel>().Stretched({-OutlineGap, -OutlineGap - LipDepth / 2}).At({0, -LipDepth / 2}).Hidden()) {
  OutlineImage = _outline;
  SetStyle(style);
}

void Button::SetStyle(const ButtonStyle& style) {
  _plate.Style = {.Fill = style.Fill,
                  .Radius = 14,
                  .Border = 2.5F,
                  .BorderColor = style.Edge,
                  .Lip = LipDepth,
                  .LipColor = style.Shade};
  _outline.Style = {.Radius = 14 + OutlineGap, .Border = 3, .BorderColor = Palette::Text};
  _caption.Style.Color = style.Text;
}

Button& AddIconButton(Node& parent, std::string_view icon, std::function<void()> onClick) {
  auto& button = parent.Add<Button>("", Vec2{56, 56}, Buttons::Quiet, std::move(onClick));
  button.Face().Add<Image>(fmt::format("icons/{}", icon), 34);
  return button;
}

}  // namespace Trovane
