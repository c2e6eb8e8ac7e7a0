/*
 * Draws a ring around the tile and a column of chevrons whose places are worked out from the clock
 * on each draw, so no scroll state is kept between frames.
 */
#include "screens/presentation/board/DangerZoneView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "rules/core/DataManager.h"
#include "screens/common/Theme.h"
#include "stage/Image.h"
#include "stage/draw/Painter.h"

namespace Trovane {
namespace {

constexpr float BarPitch = 35;
constexpr float ScrollSpeed = 35;
constexpr float BetterVisibilitySpeedUp = 1.5F;
constexpr float BarWidth = 10;
constexpr float BarDip = 9;

}  // namespace

DangerZoneView::DangerZoneView() { Add<Image>("icons/Warning", 26).Dock(Align::BottomRight, {-1, 2}); }

void DangerZoneView::Draw(Painter& painter) {
  const Rect zone = LocalRect();
  painter.Box(zone, Look::Ring(Palette::Danger));

  const float speed =
      ScrollSpeed * (DataManager::SettingsData().BetterDangerZoneVisibility ? BetterVisibilitySpeedUp : 1);
  // The offset wraps after one pitch, when each chevron has come to where the next one started, so
  // the jump back is not seen.
  const auto scrolled = static_cast<float>(std::fmod(Clock().Time() * speed, BarPitch));
  // Leaves room for the dip and half the stroke: a half height of 50 gives 50 - 9 - 5 = 36.
  const float reach = zone.Max.y - BarDip - BarWidth / 2;
  const float wing = zone.Max.x - BarWidth;
  for (float y = reach - scrolled; y > -reach; y -= BarPitch) {
    // Opacity falls to zero at either end, so chevrons do not pop in or out: with a reach of 36, y
    // = 31 gives 0.75 * 5 / 10 = 0.375.
    const Color color = Palette::Danger.WithAlpha(0.75F * std::min((reach - std::abs(y)) / BarWidth, 1.0F));
    painter.Stroke(std::array{StrokePoint{{-wing, y + BarDip}, BarWidth, color},
                              StrokePoint{{0, y - BarDip}, BarWidth, color},
                              StrokePoint{{wing, y + BarDip}, BarWidth, color}});
  }
}

}  // namespace Trovane
