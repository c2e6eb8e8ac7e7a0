/*
 * Builds one view for each artifact slot of an encounter and passes the encounter's card events on
 * to the right view. The views are kept in slot order, so a slot number is also an index into
 * them, while a separate map remembers the slot where each artifact was last created. Calls that
 * name an artifact go through that map and do nothing for one that was never given a view here.
 */
#include "screens/presentation/cards/ArtifactSlots.h"

#include <algorithm>

#include "rules/core/SlotLayout.h"
#include "rules/encounter/EncounterController.h"
#include "rules/panels/DraftPanel.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/Floating.h"

namespace Trovane {
namespace {

ArtifactSlotView& AddSlotView(EncounterView& view, int slot) {
  using namespace EncounterLayout;
  const auto add = [&](Node& area, const Place& place) -> ArtifactSlotView& {
    return area.Add<ArtifactSlotView>(view, slot, place.Size).At(place.Center);
  };

  if (slot < ColumnCount) return add(view.ArtifactArea(), ColumnArtifact(slot));
  // Place 0 is kept for the starter, so the powers count from 1: slot ColumnCount gets Power(1)
  // and slot ColumnCount + 2 gets Power(3).
  if (slot < SlotLayout::Starter) return add(view.CommanderArea(), Power(1 + slot - ColumnCount));
  if (slot == SlotLayout::Starter) return add(view.CommanderArea(), Power(0));

  // Outside an overseeing run these slots fall through and are concealed at the opponent's place.
  const bool isOverseers = slot >= SlotLayout::OverseerStarters.front() && slot < SlotLayout::FirstConstellation;
  if (isOverseers && view.Encounter().Model().Choice.IsOverseeing()) {
    return add(view.CommanderArea(), OverseerPower(slot - SlotLayout::OverseerStarters.front()));
  }

  // The constellations, the pilot's ability and the star cards are shown by their own panels.
  const bool isConstellation = slot >= SlotLayout::FirstConstellation && slot < EncounterModel::FirstStarCardSlot;
  // A concealed slot still gets a view, because leaving one out would shift the index of every
  // later slot.
  ArtifactSlotView& concealed =
      add(view.PanelArea(), {(isConstellation ? ConstellationButton : Opponent).Center, PowerSize});
  concealed.Conceal();
  return concealed;
}

}  // namespace

ArtifactSlots::ArtifactSlots(EncounterView& view) : _view(view) {
  const EncounterModel& model = view.Encounter().Model();
  // Every slot starts empty, and only those that hold an artifact pop their card in.
  for (int slot = 0; slot < EncounterModel::ArtifactSlotCount; ++slot) _views.push_back(&AddSlotView(view, slot));
  // This needs a loop of its own after the first, since creating a card looks its slot up among
  // the finished views.
  for (int slot = 0; slot < EncounterModel::ArtifactSlotCount; ++slot) {
    const ArtifactID artifact = model.ArtifactSlots[slot];
    if (model.GetArtifact(artifact).ArtifactName != ArtifactName::None)
      CreateArtifactView(artifact, slot, std::nullopt);
  }
  view.Encounter().Show.Cards = this;
}

// Destroying a view leaves its entry in the map, so an artifact is still found at its last slot
// afterwards.
ArtifactSlotView* ArtifactSlots::ViewOf(ArtifactID artifact) const {
  const auto found = _lastSlots.find(artifact);
  return found != _lastSlots.end() ? _views[found->second] : nullptr;
}

void ArtifactSlots::Play(ArtifactID artifact, Routine (ArtifactSlotView::*effect)()) {
  if (ArtifactSlotView* view = ViewOf(artifact)) view->Start((view->*effect)());
}

// Takes the first draft card on show with that index, or the bottom panel's centre if there is
// none, so a flight has a starting point either way.
Vec2 ArtifactSlots::DraftCardPosition(int index) {
  for (AViewItem* item : _view.FindAll<AViewItem>()) {
    const auto* card = dynamic_cast<IDraftCardItem*>(item);
    if (card != nullptr && card->Choice().Index() == index) return item->WorldPosition();
  }
  return EncounterLayout::BottomPanel.Center;
}

void ArtifactSlots::UpdateArtifactViews() { std::ranges::for_each(_views, &ArtifactSlotView::UpdateView); }

// The card must be bound before it flies: binding stops a running flight and puts the card back at
// rest, and the flight reads the bound artifact's rarity for its trail. Without a draft card it
// only pops up in place.
void ArtifactSlots::CreateArtifactView(ArtifactID artifact, int slot, std::optional<int> draftCard) {
  _lastSlots[artifact] = slot;
  ArtifactSlotView& view = *_views.at(slot);
  view.OnCreate(artifact);
  if (draftCard) view.OnCreateViewFromPosition(DraftCardPosition(*draftCard));
}

void ArtifactSlots::OnDestroyView(ArtifactID artifact) {
  if (ArtifactSlotView* view = ViewOf(artifact)) view->OnDestroyView();
}

void ArtifactSlots::UpdateLevel(ArtifactID artifact) {
  if (ArtifactSlotView* view = ViewOf(artifact)) view->UpdateLevel();
}

void ArtifactSlots::StartFloatingUpTextAtArtifact(ArtifactID artifact, FloatingUpType type) {
  if (ArtifactSlotView* view = ViewOf(artifact)) Floating::UpText(*view, type);
}

void ArtifactSlots::StartFloatingComboEffectAtArtifact(ArtifactID artifact, const BigValue& score) {
  if (ArtifactSlotView* view = ViewOf(artifact)) Floating::Score(*view, score);
}

void ArtifactSlots::StartFloatingMultEffectAtArtifact(ArtifactID artifact, const BigValue& mult) {
  if (ArtifactSlotView* view = ViewOf(artifact)) Floating::Mult(*view, mult);
}

void ArtifactSlots::StartFloatingTokensAtArtifact(ArtifactID artifact, EncounterValue token, int amount) {
  if (ArtifactSlotView* view = ViewOf(artifact)) Floating::Tokens(*view, token, amount);
}

}  // namespace Trovane
