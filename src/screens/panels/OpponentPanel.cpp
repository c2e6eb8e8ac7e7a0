/*
 * Holds what the screens around an opponent share: a base panel that slides in and out of its
 * place, a round portrait, and the ability text of a pilot. The panel starts hidden at its lowered
 * position, so the first SlideIn already has its full way to travel.
 */
#include "screens/panels/OpponentPanel.h"

#include "rules/panels/PilotPanel.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/Theme.h"
#include "screens/input/ViewItem.h"
#include "screens/presentation/CustomAnimCurves.h"
#include "screens/presentation/EncounterLayout.h"
#include "stage/Image.h"
#include "stage/Panel.h"

namespace Trovane {
namespace {

// It sinks out of sight below its place, from -17.31 to -500.28.
constexpr Vec2 Away{0, -482.97F};
constexpr float SlideTime = 0.3F;

}  // namespace

std::string LocalizeTextWithPilotUpdate(PilotName pilot, const EncounterModel& model) {
  const std::string text = Localize(pilot, "_Arti_Desc");
  // The number depends on the act. A pilot without one keeps its text unchanged.
  const auto number = PilotPanel::GetAbilityNumber(pilot, model.GetIntValue(EncounterValue::ActNumber));
  return number ? Replaced(text, "[#]", std::to_string(*number)) : text;
}

Node& AddPortrait(Node& parent, std::string_view picture, float side, Color rim) {
  auto& plate =
      parent.Add<Panel>(Look::Bordered(Look::Disc(Palette::Tile), rim, side > 50 ? 3 : 2)).Sized({side, side});
  plate.Add<Image>(picture, side * 0.8F);
  return plate;
}

OpponentPanel::OpponentPanel() {
  Sized(EncounterLayout::Opponent.Size).At(EncounterLayout::Opponent.Center + Away).Hidden();
  auto& ground = Add<BlockerViewItem>().Stretched();
  ground
      .Add<Panel>(Look::Bordered({.Fill = 0x4a1d52_rgb, .FillBottom = Palette::PanelBottom, .Radius = 16},
                                 Palette::DangerShade, 2))
      .Stretched();
}

void OpponentPanel::SlideIn() {
  // A slide-out still under way must stop first, or its end would deactivate the panel that is
  // just coming in.
  KillTweens();
  SetActive(true);
  TweenMove(EncounterLayout::Opponent.Center, SlideTime).Ease(CustomAnimCurves::PilotPanelShowCurve);
}

void OpponentPanel::SlideOut() {
  KillTweens();
  // The panel stays active for the whole slide and is switched off only on arrival, as it would
  // otherwise vanish at once.
  TweenMove(EncounterLayout::Opponent.Center + Away, SlideTime)
      .Ease(CustomAnimCurves::PilotPanelHideCurve)
      .OnComplete([this] { SetActive(false); });
}

}  // namespace Trovane
