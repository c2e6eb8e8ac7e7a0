/*
 * Holds an optional copy of a model beside a card that exists from construction on and is merely
 * shown or hidden. SetModel and SetEmpty change model, card and tooltip together, and entering an
 * empty place does nothing.
 */
#include "screens/presentation/cards/ArtifactView.h"

#include "rules/core/DataManager.h"
#include "screens/common/SoundPlayer.h"
#include "screens/common/Theme.h"

namespace Trovane {

ArtifactView::ArtifactView(Vec2 size) : _card(Add<ArtifactCard>(size).Hidden()) {
  Sized(size);
  Add<Panel>(Look::EmptySlot).Sized(size).Order = -1;
  Tooltip = [this](AViewItem& owner) {
    if (!IsEmpty())
      Tooltip::ForArtifact(*_artifact, nullptr, _isWithExtraUnlockText).On(PreferredTooltipSide).Show(owner);
  };
}

void ArtifactView::SetModel(const ArtifactModel& artifact, bool isWithExtraUnlockText) {
  _artifact = artifact;
  _isWithExtraUnlockText = isWithExtraUnlockText;
  _card.SetActive(true);
  _card.SetModel(artifact);
  if (_star) _star->SetActive(DataManager::LoggerDataSO().VictoryArtifacts.contains(artifact.ArtifactName));
  UpdateTooltip();
}

void ArtifactView::SetEmpty() {
  _artifact.reset();
  _card.SetActive(false);
  _card.ShowHoverFrame(false);
  HideTooltip();
}

// Further calls add nothing, and the star stays hidden until SetModel decides on it.
void ArtifactView::EnableStar() {
  if (!_star) _star = _card.Add<Image>("icons/Star", 26).Dock(Align::TopLeft, {-6, 6}).Hidden();
}

void ArtifactView::OnHoverEnter() {
  if (IsEmpty()) return;
  Order = 1;
  _card.ShowHoverFrame(true);
  _card.Swell(1.2F);
  SoundPlayer::PlaySound(SoundName::P_HoverAnything);
  ShowTooltip();
}

// Has no IsEmpty check: a place emptied while hovered still has its raised order and swollen card,
// which SetEmpty leaves alone.
void ArtifactView::OnHoverExit() {
  Order = 0;
  _card.ShowHoverFrame(false);
  _card.Swell(1);
  HideTooltip();
}

}  // namespace Trovane
