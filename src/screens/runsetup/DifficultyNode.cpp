/*
 * Draws one round stop that can be pressed and restyles it whenever SetState hands over fresh
 * flags. Only the lock flag is kept, because OnClick reads it later; the other two are spent on
 * the disc and the star. Hover and press effects go to the feedback bound to the picture.
 */
#include "screens/runsetup/DifficultyNode.h"

#include <utility>

namespace Trovane {
namespace {

constexpr float Side = 78;

PanelStyle DiscStyle(DifficultyNode::State state) {
  if (state.IsLocked) return Look::Bordered(Look::Disc(Palette::Ink), Palette::Border, 2);
  if (!state.IsSelected) return Look::Bordered(Look::Disc(Palette::Tile), Palette::BrightBorder);
  PanelStyle lit = Look::Bordered(Look::Disc(Palette::ChronoShade), Palette::Gold, 5);
  lit.Shadow = Palette::Gold.WithAlpha(0.7F);
  lit.ShadowOffset = {0, 0};
  lit.ShadowBlur = 16;
  return lit;
}

}  // namespace

DifficultyNode::DifficultyNode(std::string picture, bool isChallenge, std::function<void()> onChosen)
    : ButtonView({Side, Side}, std::move(onChosen)),
      _pictureName(std::move(picture)),
      _isChallenge(isChallenge),
      _disc(Face().Add<Panel>().Stretched()),
      _picture(Face().Add<Image>("", Side - 18)),
      _star(Face().Add<Image>("icons/Star", 30).Dock(Align::TopRight, {6, 6})) {}

void DifficultyNode::SetState(State state) {
  _isLocked = state.IsLocked;
  _disc.Style = DiscStyle(state);
  _picture.SetPicture(_isLocked ? "icons/Lock" : _pictureName);
  // Scale and fade are set for both cases, so a stop that unlocks gets its full size and opacity
  // back instead of keeping the lock's 0.55 and 0.5.
  _picture.Scaled(_isLocked ? 0.55F : 1).Faded(_isLocked ? 0.5F : 1);
  _star.SetActive(state.IsCompleted);
}

void DifficultyNode::OnClick() {
  // A locked stop gives neither the callback nor the press effect.
  if (_isLocked || !OnClickEvent) return;
  OnClickEvent();
  _feedback.OnPress();
}

void DifficultyNode::OnHoverEnter() {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): its own feedback stands in for the look and sound of a button
  AViewItem::OnHoverEnter();
  _feedback.OnHoverEnter();
}

void DifficultyNode::OnHoverExit() {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): its own feedback stands in for the look of a button
  AViewItem::OnHoverExit();
  _feedback.OnHoverExit();
}

}  // namespace Trovane
