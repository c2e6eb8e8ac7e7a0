#include "screens/panels/PilotPanelView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "rules/encounter/EncounterController.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/SoundPlayer.h"
#include "stage/Image.h"

namespace Trovane {
namespace {

Color FamilyColor(PilotName pilot) {
  using enum PilotName;
  switch (pilot) {
    case Shun:
    case Kaia:
    case Hali:
    case Max:
    case Tippy: return Palette::GoldShade;
    case Iris:
    case Garu:
    case Sura:
    case Xenn: return Palette::AttackShade;
    case Star: return Palette::ChronoShade;
    default: return Palette::DangerShade;
  }
}

}  // namespace

PilotPanelView::PilotPanelView(EncounterView& view)
    : _view(view),
      _content(Add()),
      _dangerDice(Add<DiceView>(view.Encounter().Pilot().DangerDice(), 56.0F).At({82, -48})) {
  view.Encounter().Pilot().SetPresenter(this);
}

void PilotPanelView::ShowPilot(PilotName pilot) {
  _view.PanelArea().Add<PilotDangerCanvas>(pilot, LocalizeTextWithPilotUpdate(pilot, _view.Encounter().Model()));
}

void PilotPanelView::OnContentChanged() {
  const PilotPanel& panel = _view.Encounter().Pilot();
  const EncounterModel& model = _view.Encounter().Model();
  const PilotName pilot = panel.Pilot();
  _content.DestroyChildren();
  if (pilot == PilotName::None) return;

  AddPortrait(_content, PictureOf(pilot), 84, FamilyColor(pilot)).At({-72, 72});
  _content
      .Add<Label>(LocalizeMisc("ActPilot", model.GetIntValue(EncounterValue::ActNumber)),
                  Look::Caption.WithAlign(Align::Left))
      .Sized({138, 24})
      .At({48, 92});
  _content.Add<Label>(Localize(pilot, "_Pilot_Name"), Look::Heading.WithSize(30).WithAlign(Align::Left))
      .Sized({138, 40})
      .At({48, 62});

  const float width = panel.IsAbilityCardShown() ? 222 : 156;
  const float x = width / 2 - 111;
  _content
      .Add<Label>(Localize(pilot, "_Arti_Title"),
                  Look::Heading.WithSize(19).WithColor(Palette::Danger).WithAlign(Align::Left))
      .Sized({width, 26})
      .At({x, 12});
  _content.Add<Label>(LocalizeTextWithPilotUpdate(pilot, model), Look::Prose.WithSize(17).WithMinSize(11))
      .Sized({width, 114})
      .At({x, -60});
}

PilotDangerCanvas::PilotDangerCanvas(PilotName pilot, std::string ability) {
  const Color color = FamilyColor(pilot);
  Layer = Layers::Modal;
  Faded(0);
  Add<Panel>(PanelStyle{.Fill = Palette::Ink.Mixed(color, 0.45F).WithAlpha(0.95F),
                        .FillBottom = Palette::Ink.WithAlpha(0.95F),
                        .Border = 6,
                        .BorderColor = color})
      .Sized({4000, 300})
      .At({0, 30});
  Sweep(Add<Label>(LocalizeMisc("PilotWarning"), Look::Floating.WithSize(38).WithColor(Palette::Danger)).At({130, 130}),
        -1);
  Sweep(Add<Image>(PictureOf(pilot), 270).At({-320, 34}), -1);
  Sweep(Add<Label>(Localize(pilot, "_Pilot_Name"), Look::Title.WithSize(76)).At({130, 52}), +1);
  Sweep(Add<Label>(std::move(ability), Look::Body.WithSize(22)).Sized({520, 100}).At({130, -52}), +1);
  Sequence()
      .Wait(0.5F)
      .Call([] { SoundPlayer::PlaySound(SoundName::P_EnterBossFight); })
      .Append(TweenAlpha(1, 1))
      .Wait(1.5F)
      .Append(TweenAlpha(0, 1))
      .Call([this] { Destroy(); });
}

void PilotDangerCanvas::Sweep(Node& part, float direction) {
  const float base = part.Position.x;
  part.Position.x -= direction * 1600;
  part.EveryFrame([&part, base, direction](float deltaTime) {
    const float haste = std::clamp((std::abs(part.Position.x - base) - 20) / 300, 0.0F, 1.0F);
    part.Position.x += direction * (24 + 2100 * haste) * deltaTime;
  });
}

}  // namespace Trovane
