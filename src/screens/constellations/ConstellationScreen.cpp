#include "screens/constellations/ConstellationScreen.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "rules/core/DataManager.h"
#include "rules/encounter/EncounterController.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SoundPlayer.h"
#include "screens/panels/OfferCard.h"
#include "screens/presentation/CustomAnimCurves.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/Tooltip.h"
#include "stage/Image.h"
#include "stage/Layout.h"
#include "stage/Particles.h"
#include "stage/text/Utf8.h"

namespace Trovane {
namespace {

constexpr float FadeTime = 0.6F;
/// Where the continue button rests once it has risen, and how far below that it waits.
constexpr Vec2 ContinueRaised{0, -294};
constexpr Vec2 ContinueLowered{ContinueRaised.x, ContinueRaised.y - 150};
constexpr float ContinueMoveTime = 0.5F;

/// The initials of the three constellations, one to a line, tightly enough to stay readable on the small button.
TextStyle PreviewStyle() {
  TextStyle style = Look::Heading.WithSize(18).WithMinSize(8).WithColor(Palette::Gold);
  style.LineHeight = 1;
  return style;
}

/// A title's initials. A Chinese one is short enough as it is.
std::string Abbreviated(const std::string& title) {
  return DataManager::IsChineseLanguageSelected() ? title : Utf8::Initials(title);
}

}  // namespace

ConstellationScreen::ConstellationScreen(EncounterView& view, EncounterAnchors& anchors)
    : _controller(view.Encounter().Constellations()),
      _anchors(anchors),
      _openButton(view.CommanderArea().Add<Button>("", EncounterLayout::ConstellationButton.Size, Buttons::Quiet,
                                                   [this] { _controller.Show(); })),
      _previewText(_openButton.Face().Add<Label>("", PreviewStyle()).Sized({52, 48}).At({0, 1})) {
  Layer = Layers::Modal;
  Hidden();
  _openButton.At(EncounterLayout::ConstellationButton.Center).Hidden().Named("Constellations");
  _openButton.Face().Add<Image>("icons/Star", 22).Dock(Align::TopRight, {9, 9});
  Add<BlockerViewItem>()
      .FillingScreen()
      .Add<Panel>(PanelStyle{.Fill = Palette::SpaceTop, .FillBottom = Palette::SpaceBottom})
      .Stretched();
  Add<Particles>(ParticleStyle{.Colors = {Palette::Text, Palette::Gold},
                               .Rate = 30,
                               .Life = {1.5F, 3},
                               .Size = {2, 4},
                               .Speed = {2, 10},
                               .Area = {1600, 960}});
  anchors.ConstellationTooltip =
      Add<TooltipTriggerView>(Tooltip::ForKey("Constellations")).Sized({480, 60}).At({0, 312});
  anchors.ConstellationTooltip->Add<Label>(
      Localize("Constellations_Title") + " <size=70%><sprite name=Question></size>", Look::Title);
  for (int index = 0; index < ConstellationController::SlotCount; ++index)
    _panels.push_back(&Add<Constellation>().At({370 * (index - 1), 16}));
  _continueButton =
      Add<Button>(LocalizeMisc("Continue"), Vec2{280, 68}, Buttons::Gold, [this] { _controller.OnContinuePressed(); })
          .WithPrompt("Proceed")
          .At(ContinueLowered)
          .Named("LeaveConstellations");
  _controller.SetPresenter(this);
}

void ConstellationScreen::AnchorCards() {
  const std::vector<OfferCard*> cards = FindAll<OfferCard>();
  _anchors.ConstellationCards.assign(cards.begin(), cards.end());
}

void ConstellationScreen::OnContentChanged() {
  Tooltip list{.Title = Localize("Constellations_Title")};
  std::vector<std::string> previews;
  for (const ConstellationSlot& slot : _controller.Slots()) {
    if (slot.IsLocked) continue;
    const std::string title = Localize(slot.Name, "_Arti_Title");
    list.Description += fmt::format("{}<sprite name=Star> {}", previews.empty() ? "" : "\n", title);
    previews.push_back(Abbreviated(title));
  }
  _previewText.SetText(fmt::format("{}", fmt::join(previews, "\n")));
  // The initials beside the button are cryptic, so its tooltip spells out the names.
  _openButton.Tooltip = list;
  _openButton.SetActive(_controller.IsButtonShown());
  if (_unlockTip && !_controller.IsUnlockConstellationTipActive()) _unlockTip->Destroy();
}

void ConstellationScreen::OnShown() {
  // The backdrop is a still fill and the drifting dust lies on it, so the screen comes in by its fade alone: a
  // zoom of the backdrop or a sweep of the dust would not show.
  KillTweens();
  Faded(0).SetActive(true);
  TweenAlpha(1, FadeTime);
  // Lowered, the button would still peep over the screen's bottom edge, so it waits out of sight.
  _continueButton->KillTweens();
  _continueButton->At(ContinueLowered).SetActive(false);
  for (int index = 0; const ConstellationSlot& slot : _controller.Slots()) {
    Constellation& panel = *_panels[static_cast<std::size_t>(index)];
    panel.SetConstellationToArtifact(slot.Name);
    if (slot.IsLocked) {
      panel.SetLocked(LocalizeMisc(fmt::format("LockedConstellation_{}", index),
                                   DataManager::LoggerDataSO().GetCompletedChallengeCount()));
    } else if (slot.IsRevealed || slot.IsRevealing) {
      panel.ShowPanel();
    } else {
      panel.AddCover([this, index] { _controller.OnPressReveal(index); });
    }
    ++index;
  }
  AnchorCards();
  if (!_unlockTip && _controller.IsUnlockConstellationTipActive()) AddUnlockTip();
}

void ConstellationScreen::AddUnlockTip() {
  _unlockTip = Add<BlockerViewItem>().FillingScreen();
  _unlockTip->Add<Panel>(Palette::Ink.WithAlpha(0.7F)).Stretched();
  auto& box = _unlockTip->Add<ColumnLayout>(16.0F, Align::Center, Vec2{32, 28});
  box.Add<Panel>(Look::Bordered(Look::Plate, Palette::Gold)).Stretched();
  box.Add<Label>(LocalizeMisc("ConstellationsUnlocked"), Look::Title.WithSize(34));
  box.Add<Label>(Localize("Constellations_Desc"), TextStyle{.Size = 21}).Sized({520, 0});
  box.Add<Button>(LocalizeMisc("Continue"), Vec2{220, 60}, Buttons::Gold,
                  [this] { _controller.OnPressUnlockConstellation(); })
      .WithPrompt("Click")
      .Named("UnlockConstellations");
}

void ConstellationScreen::OnHidden() {
  SoundPlayer::PlaySound(SoundName::D_DicePanelLeave);
  _continueButton->KillTweens();
  _continueButton->TweenMove(ContinueLowered, ContinueMoveTime).Ease(CustomAnimCurves::BottomPanelHideCurve);
  for (std::size_t index = 0; const ConstellationSlot& slot : _controller.Slots()) {
    if (Constellation* panel = _panels[index++]; slot.IsRevealed) panel->HidePanel();
  }
  KillTweens();
  // Once faded out the screen goes, and its panels drop their stars so that nothing twinkles on out of sight; the
  // controller still holds the way out until its full second is over, so nothing can reopen it sooner.
  TweenAlpha(0, FadeTime).OnComplete([this] {
    SetActive(false);
    for (Constellation* panel : _panels) panel->ClearStars();
  });
}

void ConstellationScreen::OnUncovered(int index) {
  if (!IsActive()) return;  // The player has left meanwhile.
  Constellation& panel = *_panels.at(static_cast<std::size_t>(index));
  SoundPlayer::PlaySound(SoundName::D_DicePanelAppear);
  panel.ShowPanel();
  AnchorCards();
  // A burst of gold marks the moment that the panel opens, so that the eye goes to it.
  Sparkle(panel, {0, -120}, Palette::Gold, 40, 420);
}

void ConstellationScreen::ShowProceedButton() {
  SoundPlayer::PlaySound(SoundName::D_DicePanelAppear);
  _continueButton->KillTweens();
  _continueButton->At(ContinueLowered).SetActive(true);
  _continueButton->TweenMove(ContinueRaised, ContinueMoveTime).Ease(CustomAnimCurves::BottomPanelShowCurve);
}

}  // namespace Trovane
