#include "screens/panels/HalfHidingPanel.h"

#include <utility>

#include "screens/common/SoundPlayer.h"
#include "screens/input/Button.h"
#include "screens/input/KeyPrompt.h"
#include "screens/presentation/CustomAnimCurves.h"

namespace Trovane {
namespace {

constexpr float PlateHeight = 900;

}  // namespace

Node& AddBottomPlate(Node& parent, float top) {
  auto& plate = parent.Add<BlockerViewItem>()
                    .Sized({EncounterLayout::BottomPanel.Size.x, PlateHeight})
                    .At({0, top - PlateHeight / 2});
  PanelStyle style = Look::Plate;
  style.Fill = 0x282059_rgb;
  style.FillBottom = Palette::Ink;
  plate.Add<Panel>(style).Stretched();
  return plate;
}

namespace {

ButtonView& AddHandle(Node& plate, std::function<void()> onPress) {
  auto& handle = plate.Add<ButtonView>(Vec2{64, 28}, std::move(onPress)).Named("HalfHide");
  handle.Dock(Align::TopRight, {-18, 16}).HitPadding = {8, 8};
  handle.IsFocusable = false;
  handle.Face().Add<Panel>(Look::Bordered(Look::Disc(Palette::Tile), Palette::BrightBorder, 2)).Stretched();
  handle.Add<KeyPrompt>("NavigateNext").Dock(Align::Left, {-36, 0});
  return handle;
}

}  // namespace

HalfHidePanel::HalfHidePanel()
    : _plate(AddBottomPlate(*this)),
      _content(Add()),
      _upArrow(
          AddHandle(_plate, [this] { SetHalfHide(!_isHalfHidden); }).Face().Add<Image>("icons/ArrowUp", 20).Hidden()),
      _downArrow(_upArrow.Parent()->Add<Image>("icons/ArrowDown", 20)) {
  // The up arrow beckons all the while, seen or not.
  _upArrow.Sequence()
      .Wait(1)
      .Append(_upArrow.TweenScale(1.5F, 0.15F))
      .Append(_upArrow.TweenScale(1, 0.15F))
      .Loops(Tween::Forever);
}

void HalfHidePanel::SetHalfHide(bool isHalfHidden) {
  if (std::exchange(_isHalfHidden, isHalfHidden) == isHalfHidden) return;
  // The score board and the heat map watch the shown panel's half-hide themselves each frame (the board turns opaque,
  // the heat map leaves its small mode), so the shop and the tray need not know them.
  SoundPlayer::PlaySound(isHalfHidden ? SoundName::D_DicePanelAppear : SoundName::D_DicePanelLeave);
  KillTweens();
  TweenMoveY(isHalfHidden ? -Drop : 0, 0.3F).Ease(CustomAnimCurves::BottomPanelShowCurve);

  _upArrow.SetActive(isHalfHidden);
  _downArrow.SetActive(!isHalfHidden);
}

}  // namespace Trovane
