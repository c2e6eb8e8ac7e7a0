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
  // Each entry builds its own banner, which drops itself once faded: nothing of it shows after the fade, so one kept
  // moving unseen for the whole scene would add nothing.
  _view.PanelArea().Add<PilotDangerCanvas>(pilot, LocalizeTextWithPilotUpdate(pilot, _view.Encounter().Model()));
}

void PilotPanelView::OnContentChanged() {
  const PilotPanel& panel = _view.Encounter().Pilot();
  const EncounterModel& model = _view.Encounter().Model();
  const PilotName pilot = panel.Pilot();
  _content.DestroyChildren();
  if (pilot == PilotName::None) return;

  // Every pilot ships with its picture, which the asset tests make sure of, so none falls back on Roxy's.
  AddPortrait(_content, PictureOf(pilot), 84, FamilyColor(pilot)).At({-72, 72});
  _content
      .Add<Label>(LocalizeMisc("ActPilot", model.GetIntValue(EncounterValue::ActNumber)),
                  Look::Caption.WithAlign(Align::Left))
      .Sized({138, 24})
      .At({48, 92});
  // Our pilots' titles are their names set in text, so the name stands for a title picture; the ability card is the
  // ability's own text below, widened while the card would show.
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
        {.Direction = -1, .Shift = 10, .Away = 1700, .Margin = 90, .Reach = 500, .Crawl = 185, .Rush = 1800});
  Sweep(Add<Image>(PictureOf(pilot), 270).At({-320, 34}),
        {.Direction = -1, .Shift = 10, .Away = 1600, .Margin = 80, .Reach = 500, .Crawl = 180, .Rush = 1500});
  // The name in text stands for the title picture here too, one label whatever the pilot's family.
  Sweep(Add<Label>(Localize(pilot, "_Pilot_Name"), Look::Title.WithSize(76)).At({130, 52}),
        {.Direction = +1, .Shift = -10, .Away = 1600, .Margin = 80, .Reach = 500, .Crawl = 180, .Rush = 1500});
  Sweep(Add<Label>(std::move(ability), Look::Body.WithSize(22)).Sized({520, 100}).At({130, -52}),
        {.Direction = +1, .Shift = -10, .Away = 1600, .Margin = 100, .Reach = 550, .Crawl = 195, .Rush = 1800});
  Sequence()
      .Wait(0.5F)
      .Call([] { SoundPlayer::PlaySound(SoundName::P_EnterBossFight); })
      .Append(TweenAlpha(1, 1))
      // The fade-in runs within the 2.5 s hold that follows the sound, so the fade-out starts 3 s in.
      .Wait(1.5F)
      .Append(TweenAlpha(0, 1))
      .Call([this] { Destroy(); });
}

void PilotDangerCanvas::Sweep(Node& part, SweepStyle style) {
  const float base = part.Position.x + style.Shift;
  part.Position.x = base - style.Direction * style.Away;
  part.EveryFrame([&part, base, style](float deltaTime) {
    const float haste = std::clamp((std::abs(part.Position.x - base) - style.Margin) / style.Reach, 0.0F, 1.0F);
    part.Position.x += style.Direction * (style.Crawl + style.Rush * haste) * deltaTime;
  });
}

}  // namespace Trovane
