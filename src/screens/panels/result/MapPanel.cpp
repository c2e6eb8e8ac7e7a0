#include "screens/panels/result/MapPanel.h"

#include <utility>
#include <vector>

#include "rules/encounter/EncounterController.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/Theme.h"
#include "screens/panels/OpponentPanel.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/Tooltip.h"
#include "stage/Label.h"
#include "stage/Panel.h"
#include "stage/Shapes.h"

namespace Trovane {

MapPanel::MapPanel(EncounterView& view)
    : _model(view.Encounter().Model()), _content(Add<Panel>(Look::Plate).Stretched()) {
  At(EncounterLayout::Map.Center).Sized(EncounterLayout::Map.Size).Named("Map");
  view.AddHudPart(*this);
}

void MapPanel::UpdateTextEverywhere() {
  const Standing now{_model.GetIntValue(EncounterValue::ActNumber), _model.GetIntValue(EncounterValue::RoundNumber),
                     _model.PilotOrder.empty() ? PilotName::None : _model.GetCurrentPilot()};
  // A run always has its pilots, so the strip hides without one only where no player can be.
  SetActive(now.Round < 3 && (_model.IsFinalBossAct(now.Act) || now.Pilot != PilotName::None));
  // A hidden strip is drawn when it shows again, from what stands then.
  if (IsActive() && std::exchange(_shown, now) != now) UpdateMap();
}

void MapPanel::UpdateMap() {
  // One strip stands for both maps: in the final boss's act the one who waits at its end is the boss, not a pilot.
  const PilotName pilot = _model.IsFinalBossAct(_shown.Act) ? PilotName::Star : _shown.Pilot;
  _content.DestroyChildren();
  _content
      .Add<Label>(LocalizeMisc("ActText", _shown.Act, _shown.Round), Look::Number.WithSize(17).WithAlign(Align::Left))
      .Sized({116, 28})
      .At({-54, 0});
  _content.Add<Line>(std::vector<Vec2>{{22, 0}, {100, 0}}, 3.0F, Palette::BrightBorder);
  for (const int round : {1, 2}) {
    const bool isHere = round == _shown.Round;
    _content.Add<Panel>(Look::Bordered(Look::Disc(isHere ? Palette::Gold : Palette::BrightBorder), Palette::Ink, 2))
        .Sized(Vec2(isHere ? 20 : 14))
        .At({36 * round - 14, 0});
  }
  AddPortrait(_content, PictureOf(pilot), 40, Palette::Danger).At({100, 0});
  // The strip is too small for the pilot's ability, so its text is in the tooltip.
  Tooltip = Trovane::Tooltip{.Title = LocalizeMisc("NextPilot", Localize(pilot, "_Pilot_Name")),
                             .Description = LocalizeTextWithPilotUpdate(pilot, _model),
                             .Picture = PictureOf(pilot)};
}

}  // namespace Trovane
