#include "rules/panels/DraftChoice.h"

#include <algorithm>
#include <utility>

#include "rules/core/DataManager.h"
#include "rules/core/RandomPicks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/EncounterController.h"
#include "rules/engine/SoundPresenter.h"
#include "rules/panels/DraftPanel.h"
#include "rules/panels/DraftPurchase.h"
#include "rules/panels/TipManager.h"

namespace Trovane {
namespace {

constexpr float LegendaryTipDelay = 2;

bool AreColumnsFull(const EncounterModel& model) {
  return std::ranges::none_of(std::span(model.ArtifactSlots).first<ColumnCount>(),
                              [&](ArtifactID id) { return model.GetArtifact(id).ArtifactName == ArtifactName::None; });
}

DraftType PickGrimoireSpell(DraftType bought, EncounterModel& model) {
  using enum DraftType;
  std::vector spells{Sacrifice, GainBudge, GainReroll, Swap, GiveArtifactXP};
  if (!model.GridModel.GetBuildableCoords(model).empty()) spells.push_back(BuildTile);
  std::erase(spells, bought);
  return PickRandom(spells, model.Random);
}

}  // namespace

float DraftChoice::HideTime() { return 0.1F - 0.02F * static_cast<float>(DataManager::LoggerDataSO().GameSpeed); }

bool DraftChoice::WouldTakeLastHeart() const {
  const EncounterModel& model = Encounter().Model();
  return _card.IsCursed && !model.IsBeastMode && model.GetIntValue(EncounterValue::Hearts) < 2;
}

bool DraftChoice::HasTokens() const { return Encounter().Model().GetIntValue(EncounterValue::ShopToken) >= _card.Cost; }

bool DraftChoice::CanBuy() const {
  return HasTokens() && (!WouldTakeLastHeart() || Encounter().Model().CanCheatDeath());
}

bool DraftChoice::LooksUnaffordable() const { return !HasTokens() || WouldTakeLastHeart(); }

// A frozen card stays on offer while the shop is shut, but cannot be touched then.
bool DraftChoice::IsWithinReach() const {
  const DraftPanel& shop = Encounter().Draft();
  return _isActive && (_index < 0 || (shop.IsActive() && !shop.IsEndingScene()));
}

bool DraftChoice::OnClick() {
  EncounterController& encounter = Encounter();
  if (encounter.Engine().IsBusy() || !IsWithinReach()) return false;
  if (!CanBuy()) {
    encounter.Show.Sound->PlaySound(SoundName::P_Error);
    View().OnRefused();
    return false;
  }
  if (!View().ConfirmPurchase()) return false;

  SelectionController& selection = encounter.Selection();
  if (_card.Type == DraftType::Artifact) selection.IsSpawning = true;
  if (_card.Type == DraftType::GiveArtifactXP) {
    selection.IsGivingXP = true;
    selection.XPToGive = WrappingAdd(GetPrintedXP(_card), ContentGetter::GetAdditionalXP(encounter.Model()));
  }
  IsBeingUsed = _card.Type == DraftType::Sacrifice || _card.Type == DraftType::BloodSacrifice;
  encounter.Engine().QueueTaskList(MakePurchase(_card, _index, encounter.Model()));
  return true;
}

void DraftChoice::OnMoreInfo() {
  if (!Encounter().Draft().IsScriptedTutorialShop()) OnPressLocked();
}

void DraftChoice::OnPressLocked() {
  if (IsWithinReach()) SetIsLocked(!_isLocked);
}

void DraftChoice::SetIsLocked(bool isLocked, bool isRestored) {
  const bool hasChanged = std::exchange(_isLocked, isLocked) != isLocked;
  WriteFrozenData();
  View().OnFreezeChanged(isRestored, hasChanged);
}

void DraftChoice::WriteFrozenData() const {
  if (_index < 0) return;
  EncounterModel& model = Encounter().Model();
  const auto slot = static_cast<std::size_t>(_index);
  model.FrozenDrafts[slot] = _isLocked ? _card.Type : DraftType::None;
  if (!_isLocked) return;
  // A freeze also clears the list of the other kind: nothing reads it for this card, and a save keeps no stale one.
  model.FrozenArtifacts[slot] = _card.Artifact;
  model.FrozenEntities[slot] = _card.Entity;
  model.FrozenDraftRarity[slot] = _card.Rarity;
  model.FrozenDraftCursed[slot] = _card.IsCursed;
}

// A deal does not thaw the card first: a frozen card is never dealt over, and on a card that is not frozen the thaw
// would only sound over the new deal.
void DraftChoice::Initialize(const DraftDeal& deal) {
  if (_isLocked) return;
  EncounterModel& model = Encounter().Model();
  DraftCard card = DraftCard::Roll(deal, model, Encounter().Draft().IsScriptedTutorialShop());
  if (card.Artifact && card.Rarity == Rarity::Legendary && AreColumnsFull(model)) {
    Encounter().Tips().TipOnce(TipName::TipLegendary, LegendaryTipDelay);
  }
  if (_index < 0) {
    card.Cost = 0;
    card.IsCursed = false;
  }
  Offer(std::move(card), deal.ExtraDelay);
}

void DraftChoice::Offer(DraftCard card, bool extraDelay) {
  if (_index >= 0 && card.Artifact)
    Encounter().Model().DraftArtifacts.at(static_cast<std::size_t>(_index)) = card.Artifact->ArtifactName;
  _card = std::move(card);
  _pending.reset();
  _isActive = true;
  View().OnDealt(extraDelay);
  UpdateCostColor();
}

void DraftChoice::HideAndInitialize(const DraftDeal& deal) {
  if (_isLocked) return;
  Hide();
  _pending = deal;
}

void DraftChoice::InitializePending() {
  if (const auto deal = std::exchange(_pending, std::nullopt)) Initialize(*deal);
}

void DraftChoice::Hide() {
  // A card hidden before its deal has rolled is not dealt after all: a shut shop shows nothing new, and draws nothing.
  _pending.reset();
  if (std::exchange(_isActive, false)) View().OnHidden();
}

void DraftChoice::SetToFrozenDraft() {
  Offer(DraftCard::Restore(Encounter().Model(), _index), false);
  SetIsLocked(true, true);
}

// The card thaws once: the Grimoire's deal that follows at once would only sound the thaw again over the first.
void DraftChoice::SetDraftChoiceUsed() {
  SetIsLocked(false);
  EncounterModel& model = Encounter().Model();
  if (model.HasArtifact(ArtifactName::Grimoire)) {
    Initialize({.Type = PickGrimoireSpell(_card.Type, model), .WarpedChance = 0.02F, .AstralChance = 0.02F});
  } else {
    Hide();
  }
}

void DraftChoice::DebugInitializeUnit(EntityName entityName) {
  DraftCard card = DraftCard::ForInvader(entityName, Encounter().Model());
  card.Cost = 0;
  Offer(std::move(card), false);
}

}  // namespace Trovane
