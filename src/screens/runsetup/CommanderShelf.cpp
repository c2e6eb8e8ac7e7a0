/*
 * Fills two folding wings with the commander's unique artifacts, with the Overseer's partners, or
 * leaves them empty and shows what unlocks a locked commander. Show decides between refilling on
 * the spot and running Swap, which folds the wings, refills them and unfolds them again. Fill does
 * all the building and starts by destroying the earlier contents, while the wings themselves last
 * as long as the shelf. Choosing a partner updates its side in place, without a refill.
 */
#include "screens/runsetup/CommanderShelf.h"

#include <utility>

#include "rules/core/Factories.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/runsetup/OverseerPartners.h"
#include "rules/runsetup/RunSelection.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/presentation/cards/ArtifactView.h"
#include "screens/runsetup/Badges.h"
#include "screens/runsetup/CommanderIconView.h"
#include "screens/runsetup/LockedArtifactItemView.h"

namespace Trovane {
namespace {

constexpr Vec2 ShelfSize{668, 164};
constexpr Vec2 WingSize{ShelfSize.x / 2, 110};
constexpr Vec2 CardSize{86, WingSize.y};
constexpr std::size_t SlotsPerWing = 3;
constexpr float FoldedAngle = 60;
/// The partners' wings fold further than the artifacts'.
constexpr float PartnersFoldedAngle = 90;

/// -1 on the left, 1 on the right.
float Outward(std::size_t side) { return side == 0 ? -1 : 1; }

// The x is measured from the middle of the wing.
ArtifactView& AddCard(Node& wing, float x) {
  auto& card = wing.Add<ArtifactView>(CardSize).At({x, 0});
  card.PreferredTooltipSide = TooltipSide::Above;
  return card;
}

}  // namespace

CommanderShelf::CommanderShelf()
    : _tentacles(Add<Image>("runsetup/Tentacles").Sized(ShelfSize).Faded(0)),
      _caption(Add<Label>("", Look::Caption).Sized({ShelfSize.x, 26}).Dock(Align::Top, {0, -7})),
      _condition(Add<ColumnLayout>(8).At({0, -14})) {
  Sized(ShelfSize);
  Add<Panel>(Palette::Ink.WithAlpha(0.5F), 12).Stretched().Order = -1;
  for (std::size_t side = 0; side < _wings.size(); ++side) {
    _wings[side] = &Add().Sized(WingSize).Dock(side == 0 ? Align::BottomLeft : Align::BottomRight, {0, 14});
    // The wings start folded and transparent, so what the first Show puts in them is not seen
    // until Unfold.
    _wings[side]->Rotated(Outward(side) * FoldedAngle).Faded(0);
  }
}

void CommanderShelf::Show(CommanderName commander) {
  // Stored before any swap ends, so a further Show compares with the commander last asked for, not
  // with the one still on the shelf.
  const CommanderName previous = std::exchange(_shown, commander);
  const bool involvesOverseer = previous == CommanderName::Overseer || commander == CommanderName::Overseer;
  // At the opening there is nothing to swap out: whatever the shelf holds, the Overseer's partners too, comes in with
  // the unfold as the panel slides in.
  if (previous == CommanderName::None || (!involvesOverseer && !_swap.IsRunning())) {
    Fill(commander);
    return;
  }
  _swap.Stop();
  _swap = Start(Swap(commander));
}

void CommanderShelf::Refresh() {
  // A running swap still has its Fill ahead, which will read the progress then.
  if (_shown != CommanderName::None && !_swap.IsRunning()) Fill(_shown);
}

// Nothing hides a wing that turns away, so it fades as it turns.
void CommanderShelf::Fold(float seconds, float angle) {
  for (std::size_t side = 0; side < _wings.size(); ++side) {
    _wings[side]->KillTweens();
    _wings[side]->IsInteractive = false;
    _wings[side]->TweenRotation(Outward(side) * angle, seconds);
    _wings[side]->TweenAlpha(0, seconds);
  }
}

void CommanderShelf::Unfold(float seconds) {
  for (Node* wing : _wings) {
    wing->KillTweens();
    wing->IsInteractive = true;
    wing->TweenRotation(0, seconds).Ease(OutBack);
    // Opaque after half the time, while the wings are still turning.
    wing->TweenAlpha(1, seconds / 2);
  }
}

Routine CommanderShelf::Swap(CommanderName commander) {
  const bool toPartners = commander == CommanderName::Overseer;
  if (toPartners) {
    Fold(0.3F, FoldedAngle);
    // Shorter than the fold, so the contents change while the wings are still moving; Unfold then
    // kills what is left of the fold and its fade.
    co_await WaitForSeconds(0.2);
  } else {
    _tentacles.KillTweens();
    _tentacles.TweenAlpha(0, 0.3F);
    for (Node* wing : _wings) {
      for (CommanderIconView* partner : wing->FindAll<CommanderIconView>()) partner->TweenScale(0, 0.29F);
      for (ArtifactView* starter : wing->FindAll<ArtifactView>()) starter->TweenScale(0, 0.2F);
    }
    Fold(0.29F, PartnersFoldedAngle);
    // Just longer than the 0.29 seconds of shrinking and folding, so these are over before Fill
    // destroys the cards and icons.
    co_await WaitForSeconds(0.3);
  }
  Fill(commander);
  // Only unlocked partners open from 90 degrees; a locked Overseer opens from 60 like the others.
  const float unfoldedFrom =
      toPartners && ContentGetter::IsCommanderUnlocked(commander) ? PartnersFoldedAngle : FoldedAngle;
  for (std::size_t side = 0; side < _wings.size(); ++side) _wings[side]->Rotated(Outward(side) * unfoldedFrom);
  Unfold(0.5F);
}

void CommanderShelf::Fill(CommanderName commander) {
  for (Node* part : {_wings[0], _wings[1], &_condition}) part->DestroyChildren();
  const bool isUnlocked = ContentGetter::IsCommanderUnlocked(commander);
  const bool hasPartners = isUnlocked && commander == CommanderName::Overseer;
  _tentacles.KillTweens();
  _tentacles.TweenAlpha(hasPartners ? 0.5F : 0, hasPartners ? 1 : 0.3F);

  if (hasPartners) {
    _caption.SetText(LocalizeMisc("SetupPartners"));
    SetPartners(0);
    SetPartners(1);
  } else if (isUnlocked) {
    _caption.SetText(LocalizeMisc("SetupUniques"));
    SetArtifacts(commander);
  } else {
    // A commander still locked shows what unlocks it in place of its artifacts, none of which it can earn before it
    // leads a run, and a locked Overseer has no partners to choose; the marks of the unlock stand here too.
    _caption.SetText(LocalizeMisc("SetupLocked"));
    _condition.Add<Label>(UnlockConditionOf(commander), Look::Body).Sized({ShelfSize.x - 40, 0});
    AddUnlockMarks(_condition, commander, 54);
  }
}

void CommanderShelf::SetArtifacts(CommanderName commander) {
  constexpr float Pitch = 108;
  std::size_t index = 0;
  for (const RunSelection::UniqueSlot& slot : RunSelection::UniqueSlots(commander)) {
    // Slots 0 to 2 go to the left wing and 3 to 5 to the right; at() refuses a seventh.
    const std::size_t side = index / SlotsPerWing;
    Node& wing = *_wings.at(side);
    // The last term nudges both wings 5 towards the middle: the left cards stand at -103, 5 and
    // 113, the right ones at -113, -5 and 103.
    ArtifactView& card = AddCard(wing, Pitch * (static_cast<float>(index++ % SlotsPerWing) - 1) - 5 * Outward(side));
    card.SetModel(ArtifactFactory().CreateArtifactModel(slot.Artifact), true);
    // Unless it is claimed, an artifact gets a second view laid over its card.
    if (slot.State != RunSelection::UniqueSlot::Status::Claimed) {
      wing.Add<LockedArtifactItemView>(slot, card).At(card.Position);
    }
  }
}

void CommanderShelf::SetPartners(std::size_t side) {
  const OverseerPartners partners = OverseerPartners::Draw();
  // A side without partners leaves its wing empty.
  if (partners.Sides[side].empty()) return;

  Node& wing = *_wings[side];
  // The starter stands at the inner end of the wing and the row of partners further out, mirrored
  // between the sides.
  ArtifactView& starter = AddCard(wing, -114 * Outward(side));
  Node& row = wing.Add<RowLayout>(6).At({48 * Outward(side), 0});
  // The row and the starter are children of the wing, so these references outlast this call; Fill
  // destroys them together with the icons whose callbacks use them.
  const auto showChoice = [side, &row, &starter] {
    const CommanderName chosen = OverseerPartners::Chosen(side);
    starter.SetModel(ArtifactFactory().CreateArtifactModel(ContentGetter::GetCommanderArtifact(chosen)));
    for (auto* icon : row.FindAll<CommanderIconView>()) icon->SetIsSelected(icon->Commander() == chosen);
  };
  // The partners come in one after another once the wings have opened.
  constexpr float FirstDelay = 0.3F;
  constexpr float Stagger = 0.03F;
  // The right side waits for the left: with three partners there, the left icons start at 0.3,
  // 0.33 and 0.36 seconds and the right ones from 0.39.
  float delay = FirstDelay + Stagger * static_cast<float>(side * partners.Sides[0].size());
  for (const CommanderName partner : partners.Sides[side]) {
    // Captures partners by value, as the local draw ends with this function.
    auto& icon = row.Add<CommanderIconView>(partner, 64, [partners, partner, showChoice] {
      partners.Choose(partner);
      showChoice();
    });
    icon.Named(fmt::format("Partner{}", partner)).IsOverseerSelector = true;
    icon.Initialize(true);
    // Drops the pop that Initialize may have begun without delay, so that the staggered one below
    // takes its place.
    icon.KillTweens();
    PopIn(icon, 0.5F).Delay(delay);
    delay += Stagger;
  }
  PopIn(starter);
  // Comes last because it goes through the finished row to mark the current choice, and gives the
  // starter its first model.
  showChoice();
}

}  // namespace Trovane
