#include "screens/runsetup/LockedArtifactItemView.h"

#include "rules/core/DataManager.h"
#include "rules/encounter/ContentGetter.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SoundPlayer.h"
#include "screens/presentation/Tooltip.h"

namespace Trovane {
namespace {

Tooltip Explanation(const std::string& key, int level) {
  const int required = ContentGetter::GetPilotDefeatReqForLevel(level);
  const int defeated = DataManager::LoggerDataSO().GetPilotsDefeated(RunChoice::Current().CurrentCommander);
  const std::string description = Replaced(Localize(key + "_Desc"), "[X]", std::to_string(required));
  return {.Title = Replaced(Localize(key + "_Title"), "[#]", std::to_string(level)),
          .Description = Replaced(description, "[#]", std::to_string(defeated)),
          .Side = TooltipSide::Above};
}

}  // namespace

LockedArtifactItemView::LockedArtifactItemView(const RunSelection::UniqueSlot& slot, Node& card)
    : ButtonView(card.Size()),
      _slot(slot),
      _card(card.Hidden()),
      _lock(Face().Add<Image>("icons/Lock", 44).At({0, 12})) {
  Named(fmt::format("Cover{}", slot.Level));
  Tooltip = Explanation(IsClaimable() ? "UnlockedArtifact" : "LockedArtifact", slot.Level);
  Face().Add<Panel>(IsClaimable() ? Look::Ring(Palette::Gold) : Look::EmptySlot).Stretched().Order = -1;
  auto& caption = Face().Add<Label>(LocalizeMisc("SetupLevel", slot.Level), Look::Caption.WithSize(16)).At({0, -32});
  if (!IsClaimable()) {
    _lock.Alpha = 0.55F;
    return;
  }
  caption.SetText(fmt::format("<k>{}</k>", LocalizeMisc("SetupClaim")));
  _lock.Glow = {Palette::Gold, 8};
}

void LockedArtifactItemView::OnHoverEnter() {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): its own feedback stands in for the look and sound of a button
  AViewItem::OnHoverEnter();
  // A slot still locked has no prize picture to light up, only the sound.
  IsClaimable() ? _feedback.OnHoverEnter() : SoundPlayer::PlaySound(SoundName::P_HoverAnything);
}

void LockedArtifactItemView::OnHoverExit() {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): its own feedback stands in for the look of a button
  AViewItem::OnHoverExit();
  _feedback.OnHoverExit();
}

void LockedArtifactItemView::OnClick() {
  if (!IsClaimable() || _feedback.IsPressing()) return;
  _feedback.Shake();
  RunSelection::Claim(_slot);
  _slot.State = RunSelection::UniqueSlot::Status::Claimed;
  Tooltip = nullptr;
  HideTooltip();
  Start(Unlock());
}

Routine LockedArtifactItemView::Unlock() {
  // The lock itself plays the unlock and then fades, where a drawn animation would take its place.
  SoundPlayer::PlaySound(SoundName::D_Unlock);
  _lock.ShakePosition(0.5F, 5, {.Vibrato = 40, .FadesOut = false});
  _lock.TweenScale(1.5F, 0.5F);
  _lock.TweenFlash(1, 0.5F);
  co_await WaitForSeconds(0.5);

  Sparkle(*Parent(), Position, Palette::Gold, 28);
  _card.SetActive(true);
  PopIn(_card, 0.5F);
  co_await TweenAlpha(0, 0.5F);
  Destroy();
}

}  // namespace Trovane
