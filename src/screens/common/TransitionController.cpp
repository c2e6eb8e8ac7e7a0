#include "screens/common/TransitionController.h"

#include <fmt/format.h>

#include "screens/common/Theme.h"
#include "stage/Stage.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr float CurtainTime = 0.375F;
/// Well above the top of any window, so that the curtain is already moving fast when it comes into sight.
constexpr float CurtainRise = 2500;
constexpr int CurtainOrder = 100;

}  // namespace

TransitionController::TransitionController() {
  Order = CurtainOrder;
  Add<Panel>(PanelStyle{.Fill = Palette::PanelBottom, .FillBottom = Palette::SpaceTop}).FillingScreen().Hittable();
  const int face = 1 + static_cast<int>(GetStage().CosmeticRandom(0, 6));
  Add<Image>(fmt::format("icons/Die{}", face), 88).TweenRotation(-360, 2 * CurtainTime).Ease(InOutSine);
}

Tween TransitionController::Cover() {
  At({0, CurtainRise}).Faded(0).TweenAlpha(1, CurtainTime);
  return TweenMoveY(0, CurtainTime);
}

Tween TransitionController::Uncover() { return TweenAlpha(0, CurtainTime); }

}  // namespace Trovane
