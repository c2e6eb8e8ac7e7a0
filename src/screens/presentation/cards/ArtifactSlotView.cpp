#include "screens/presentation/cards/ArtifactSlotView.h"

#include <algorithm>
#include <utility>

#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/EncounterController.h"
#include "rules/panels/DraftPanel.h"
#include "screens/common/SoundPlayer.h"
#include "screens/common/Theme.h"
#include "screens/input/DeviceManager.h"
#include "screens/input/SceneController.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/Tooltip.h"
#include "screens/presentation/score/BigCounter.h"
#include "stage/Particles.h"

namespace Trovane {
namespace {

constexpr float SwollenScale = 1.2F;
constexpr float PulseSeconds = 0.2F;
constexpr int RibbonPoints = 20;
constexpr TextStyle DetailStyle{.Size = 16, .Bold = true, .Wraps = false, .LineHeight = 1.2F};

/// The sun and the moon that flash up on a card whose turn the pilots hold back.
Node& AddBlockedMarks(Node& card, Vec2 size) {
  Node& marks = card.Add().Hidden();
  marks.Add<Image>("icons/Sun", size.x * 0.6F).At(Vec2{-0.16F, 0.14F} * size);
  marks.Add<Image>("icons/Moon", size.x * 0.55F).At(Vec2{0.16F, -0.14F} * size);
  return marks;
}

}  // namespace

ArtifactSlotView::ArtifactSlotView(EncounterView& view, int slot, Vec2 size)
    : AEncounterViewItem(view),
      _slot(slot),
      _emptyPlate(Add<Panel>(Look::EmptySlot).Sized(size)),
      _mover(Add()),
      _trail(_mover.Add<Trail>(size.x / 2, Palette::Quiet)),
      _card(_mover.Add<ArtifactCard>(size)),
      _sun(_card.Add<Image>("icons/Sun", size.x * 0.55F).Dock(Align::TopLeft, {-6, 6})),
      _moon(_card.Add<Image>("icons/Moon", size.x * 0.5F).Dock(Align::Right, {6, -8})),
      _blockedMarks(AddBlockedMarks(_card, size)),
      _contextFrame(Add<Panel>(Look::Ring(Palette::Attack, 15)).Sized(size + 8.0F).Hidden()),
      _contextRibbon(Add<Line>(std::vector<Vec2>{}, 2, Palette::Attack.WithAlpha(0)).Hidden()),
      _selectionFrame(Add<Panel>(Look::Ring(Palette::Gold, 15)).Sized(size + 8.0F).Hidden()),
      _selectionMark(Add<Image>("", std::min(size.x / 2, 36.0F)).At({0, 10 - size.y / 2}).Hidden()),
      _details(Add<ColumnLayout>(0, Align::Center, Vec2{7, 3}).At({0, 12 - size.y / 2})),
      _multDetail(_details.Add<Label>("", DetailStyle.WithColor(Palette::Danger))),
      _triggerDetail(_details.Add<Label>("", DetailStyle.WithColor(Palette::Gold))) {
  Sized(size);
  Order = 1;
  _trail.IsEmitting = false;
  // The chosen card's ring lies just outside it, behind it: drawn in front, it would cut across the level badge that
  // stands over the card's top edge. The mark that says what choosing does stays in front.
  _selectionFrame.Order = -1;
  _contextRibbon.EndWidth = 7;
  _contextRibbon.EndColor = Palette::Attack.WithAlpha(0.7F);
  _contextRibbon.Layer = Layers::Effects;
  _details.Add<Panel>(Look::Note).Stretched().Order = -1;
  Drift(_selectionMark, 6, 0.4F);
  Tooltip = [this](AViewItem& owner) {
    if (IsEmpty() || ShouldSuppressDraftTargetTooltip()) return;
    // The cards in the fourth to sixth places open their side boxes on the left.
    const int position = Encounter().Model().GetArtifactPosition(Model().ArtifactName);
    Trovane::Tooltip tooltip = Tooltip::ForArtifact(Model(), &Encounter().Model())
                                   .On(_slot < ColumnCount ? TooltipSide::Outward : TooltipSide::Below)
                                   .WithNestedOnRight(position < 4 || position > 6);
    // The score board beside the cards stays in sight, also where it stands lower over an opponent: a box that would
    // cover it hangs below it.
    const Rect score = EncounterLayout::ScorePanel.Bounds();
    tooltip.KeptClear = {score.Including(score.Min - Vec2{0, 20})};
    // While a card waits for a slot the player looks at the slots beside this one: the box says what this card is
    // without covering them, and the glossary boxes of its terms, which would hang over them, wait for a plain hover.
    if (Encounter().Selection().IsSelecting()) {
      tooltip.NestedTooltips.clear();
      for (const ArtifactSlotView* other : OwnScene().FindAll<ArtifactSlotView>()) {
        if (other != this) tooltip.KeptClear.push_back(other->WorldRect());
      }
    }
    tooltip.Show(owner);
  };
  ResetDetailPanel();
  SetEmpty();
}

const ArtifactModel& ArtifactSlotView::Model() const { return Encounter().Model().GetArtifact(*ItemAs<ArtifactID>()); }

void ArtifactSlotView::Conceal() {
  _emptyPlate.SetActive(false);
  _mover.SetActive(false);
}

// Whatever the last card lit up under the pointer goes with it.
void ArtifactSlotView::Bind(ArtifactID artifact) {
  OnHoverExit();
  _flight.Stop();
  _trail.IsEmitting = false;
  _mover.KillTweens();
  _mover.At({0, 0}).Scaled(1).Layer = 0;

  SetItemID(artifact);
  _card.SetActive(Model().ArtifactName != ArtifactName::None);
  if (!IsEmpty()) _card.SetModel(Model());
  // The level badge and the pilots' marks come with the card, so a card never pops in wearing its last occupant's
  // marks, or none, until the task that made it ends.
  UpdateView();
}

void ArtifactSlotView::SetEmpty() { Bind(Encounter().Model().NoneArtifacts.at(_slot)); }

void ArtifactSlotView::OnCreate(ArtifactID artifact) {
  Bind(artifact);
  PopIn(_mover);
  SetDiceIndicator();
}

// Only a column slot has a die face to count; no power carries a count.
void ArtifactSlotView::SetDiceIndicator() {
  if (_slot < ColumnCount) _card.SetDiceIndicator(Model().DiceColumnIndicatorCount, _slot + 1);
}

void ArtifactSlotView::OnCreateViewFromPosition(Vec2 spawn) { _flight = Start(FlyIn(spawn)); }

Routine ArtifactSlotView::FlyIn(Vec2 spawn) {
  SoundPlayer::PlaySound(SoundName::P_MoveWoosh);
  _mover.Layer = Layers::Effects;
  _mover.SetWorldPosition(spawn);
  _trail.Clear();
  _trail.HeadColor = Look::OfRarity(Model().Rarity);
  // Two frames at the spawn point, so that the trail starts there.
  co_await NextFrame();
  co_await NextFrame();
  _trail.IsEmitting = true;
  co_await _mover.TweenJump({0, 0}, 20, 1, 0.3F).Ease(InCubic);

  _trail.IsEmitting = false;
  _mover.Layer = 0;
  View().ShakeEncounterPanels(1);
  SetDiceIndicator();
  co_await View_LevelUpEffect();
}

void ArtifactSlotView::OnDestroyView() {
  // A slot whose card another panel shows still sounds and sparks, where that panel stands.
  if (IsEmpty()) return;
  if (ContentGetter::FamilyOf(Model().ArtifactName) == ArtifactFamily::Lock) return BreakLock();
  SoundPlayer::PlaySound(SoundName::P_StrikeTile);
  const float side = _card.Size().x;
  Add<Particles>(ParticleStyle{.Picture = "board/Twinkle",
                               .Colors = {Look::OfRarity(Model().Rarity)},
                               .Life = {0.45F},
                               .Size = {0.9F * side},
                               .Speed = {0},
                               .Spin = {90},
                               .EndScale = 0.2F,
                               .IsAdditive = true})
      .BurstAndDestroy(1);
}

void ArtifactSlotView::BreakLock() {
  SoundPlayer::PlaySound(SoundName::D_BreakLock);
  View().WaitAndShake(0.1F);
  // The broken lock falls away from its slot: it is the whole of the lock's breaking animation.

  Image& lock = Add<Image>(_card.Picture().PictureName(), _card.Picture().Size().x);
  lock.Layer = Layers::Effects;
  lock.TweenJump({30, -90}, 70, 1, 0.6F);
  lock.TweenRotation(-70, 0.6F);
  lock.TweenAlpha(0, 0.6F).Ease(InCubic).OnComplete([&lock] { lock.Destroy(); });
}

void ArtifactSlotView::UpdateLevel() {
  _card.SetLevel(Model().Level);
  UpdateTooltip();
}

void ArtifactSlotView::UpdateView() {
  UpdateLevel();
  const ArtifactModel& artifact = Model();
  _sun.SetActive(artifact.BlockedBySol);
  _moon.SetActive(artifact.BlockedByLuna);
  // A blocked card is also greyed, so that it reads as out of play from across the screen.
  _card.Picture().Effects.Grey = artifact.BlockedBySol || artifact.BlockedByLuna ? 0.9F : 0;
}

Routine ArtifactSlotView::View_UseArtifactEffect() {
  if (IsEmpty()) co_return;
  _card.Swell(SwollenScale);
  co_await _card.Picture().TweenFlash(0.8F, PulseSeconds);
  _card.Picture().TweenFlash(0, PulseSeconds);
  _card.Swell(1);
}

Routine ArtifactSlotView::View_OnBlocked() {
  if (IsEmpty()) co_return;
  ++_blockedFlashes;
  SoundPlayer::PlaySound(SoundName::P_Error);
  _blockedMarks.SetActive(true);
  for (Node* mark : _blockedMarks.Children()) {
    mark->CompleteTweens();
    mark->ShakePosition(0.3F, 4.0F);
  }
  _card.Swell(1.1F);
  co_await WaitForSeconds(PulseSeconds);
  _card.Swell(1);
  co_await WaitForSeconds(0.3);
  if (--_blockedFlashes == 0) _blockedMarks.SetActive(false);
}

Routine ArtifactSlotView::View_LevelUpEffect() {
  if (IsEmpty()) co_return;
  _card.Swell(SwollenScale);
  co_await WaitForSeconds(PulseSeconds);
  _card.Swell(1);
}

// Each figure carries its sign, the multiplier's picture or a times, so the two lines can't be taken for each other.
void ArtifactSlotView::SetMultDetail(const BigValue& mult) {
  if (mult != 0) ShowDetail(_multDetail, "<sprite name=Mult>" + FormatBadge(mult, true));
}

void ArtifactSlotView::SetTriggerDetail(const BigValue& triggers) {
  if (triggers != 0) ShowDetail(_triggerDetail, "×" + FormatBadge(triggers, false));
}

void ArtifactSlotView::ShowDetail(Label& line, std::string text) {
  line.SetText(std::move(text));
  line.SetActive(true);
  _details.SetActive(_mover.IsActive());
}

void ArtifactSlotView::ResetDetailPanel() {
  _details.SetActive(false);
  _multDetail.SetActive(false);
  _triggerDetail.SetActive(false);
}

void ArtifactSlotView::OnHoverEnter() {
  if (IsEmpty()) return;
  Order = 2;
  _card.ShowHoverFrame(true);
  _card.Swell(SwollenScale);
  SoundPlayer::PlaySound(SoundName::P_HoverAnything);
  _isPointingOutContext = true;
  View().HighlightContextViews({.Tag = Model().ContextHighlight, .SourceArtifact = Model().ID}, *this);
  if (Model().BlockedByTippy) CoveredCardHovered.Emit(true);
  ShowTooltip();
}

void ArtifactSlotView::OnHoverExit() {
  Order = 1;
  _card.ShowHoverFrame(false);
  _card.Swell(1);
  HideTooltip();
  if (!std::exchange(_isPointingOutContext, false)) return;
  View().UnhighlightContextViews();
  if (Model().BlockedByTippy) CoveredCardHovered.Emit(false);
}

// A finger that picks a slot for a purchase would only have the tooltip flash up in its way.
bool ArtifactSlotView::ShouldSuppressDraftTargetTooltip() const {
  if (!DeviceManager::IsTouchscreen()) return false;
  const SelectionController& selection = Encounter().Selection();
  const std::optional<int> selector = selection.CurrentSelector();
  return selection.IsGivingXP ||
         (selector && *selector >= 0 && Encounter().Draft().GetChoice(*selector).DraftType() == DraftType::Artifact);
}

std::string_view ArtifactSlotView::SelectionMark() const {
  const SelectionController& selection = Encounter().Selection();
  if (selection.IsGivingXP) return Model().WouldLevelUpWith(selection.XPToGive) ? "icons/XP" : "icons/ArrowUp";
  return selection.IsSpawning && !IsEmpty() ? "spells/Swap" : "icons/ArrowUp";
}

void ArtifactSlotView::SelectionHighlight() {
  _selectionFrame.SetActive(_mover.IsActive());
  _selectionMark.SetActive(_mover.IsActive());
  _selectionMark.SetPicture(SelectionMark());
  _card.DiceIndicator().SetActive(false);
}

void ArtifactSlotView::SelectionUnhighlight() {
  _selectionFrame.SetActive(false);
  _selectionMark.SetActive(false);
  _card.DiceIndicator().SetActive(true);
}

// A slot whose card is shown by a panel of its own has nothing here to light; the card that is itself the source wears
// the frame without a ribbon, which would have no length.
void ArtifactSlotView::ContextHighlight(Node& source) {
  if (!_mover.IsActive()) return;
  const Vec2 from = ToLocal(source.WorldPosition());
  _contextRibbon.Points.clear();
  for (int point = 0; point < RibbonPoints; ++point) {
    _contextRibbon.Points.push_back(from * (1 - static_cast<float>(point) / RibbonPoints));
  }
  _contextRibbon.SetActive(&source != this);
  _contextFrame.SetActive(true);
}

void ArtifactSlotView::ContextUnhighlight() {
  _contextRibbon.SetActive(false);
  _contextFrame.SetActive(false);
}

}  // namespace Trovane
