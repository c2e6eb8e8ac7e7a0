/*
 * Deals the shop's rows and turns the two ways out of it into tasks for the engine. Outside the
 * tutorial's scripted shop a deal has two steps: the kinds are chosen at once and left pending in
 * the slots, and a routine rolls the cards once the old ones are gone and the engine is idle.
 * Leaving works the same way: a button handler checks and raises `_isEndingScene`, then a routine
 * waits for idle before it queues anything. What the skip pays is decided in `Show` and read again
 * when the button is pressed.
 */
#include "rules/panels/DraftPanel.h"

#include <algorithm>

#include "rules/core/DataManager.h"
#include "rules/encounter/EncounterController.h"
#include "rules/encounter/TurnIncome.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/MarkerTasks.h"
#include "rules/panels/DraftDealer.h"
#include "rules/panels/ResultPanel.h"
#include "rules/panels/TipManager.h"

namespace Trovane {
namespace {

using enum EncounterValue;

// Both the offer and `QueueSkipBonus` use these three numbers, so the bonus that is shown and the
// one that is paid change together.
constexpr int OneTurnSkipRarity = 10;
constexpr int TwoTurnSkipRarity = 25;
constexpr int KnockoutRarity = 50;
/// A knockout counts as this many skipped turns towards the next draft's warped and astral chances.
constexpr int KnockoutSkips = 5;
constexpr float UnspentTipDelay = 0.2F;
constexpr float ScriptedAstralChance = 0.02F;

// Below the target there is no offer. With three turns left it is a knockout worth 50, with two it
// is 25, and with one it is 10. Under `LightspeedMod` two turns left are already a knockout.
std::optional<SkipOffer> OfferForSkipping(const EncounterModel& model) {
  if (!(model.GetBigDoubleValue(TotalScore) >= model.GetBigDoubleValue(TargetTributeScore))) return std::nullopt;
  const int turns = model.GetIntValue(TurnsRemaining);
  if (turns > (model.HasRunMod(RunModName::LightspeedMod) ? 1 : 2)) return SkipOffer{true, KnockoutRarity};
  return SkipOffer{false, turns == 2 ? TwoTurnSkipRarity : OneTurnSkipRarity};
}

}  // namespace

// Each card's index equals its place in the array. `SetupFrozenDrafts` and `RememberHeldCards`
// look up the model's lists by slot and rely on that.
DraftPanel::DraftPanel(EncounterController& encounter)
    : ABottomPanel(encounter),
      _choices{{{encounter, 0}, {encounter, 1}, {encounter, 2}, {encounter, 3}, {encounter, 4}}} {}

std::vector<ArtifactName> DraftPanel::GetShopArtifacts() const {
  std::vector<ArtifactName> names;
  for (const DraftChoice& choice : _choices) {
    // `Card()` still returns the last card after it was bought or hidden, so only `IsActive` tells
    // whether the artifact is on offer.
    if (choice.IsActive() && choice.Card().Artifact) names.push_back(choice.Card().Artifact->ArtifactName);
  }
  return names;
}

bool DraftPanel::IsScriptedTutorialShop() const { return Encounter().TutorialRiggedTurn == 1; }

// Hidden only while there is no shop rarity yet and the tutorial is not complete.
bool DraftPanel::IsShopRarityShown() const {
  return Encounter().Model().GetIntValue(ShopRarity) > 0 || DataManager::LoggerDataSO().IsTutorialComplete;
}

void DraftPanel::Show() {
  _isEndingScene = false;
  // Settled before the base class opens the panel, so whatever reads the offer while it opens
  // finds this shop's and not the last one's.
  _skipOffer = IsScriptedTutorialShop() ? std::nullopt : OfferForSkipping(Encounter().Model());
  ABottomPanel::Show();
}

// The score board is not hidden here: that would only mark it so, since it stays drawn under the bottom panels.
void DraftPanel::Hide(bool isInstant) {
  // An instant hide goes through even when the panel is already closed.
  if (!IsActive() && !isInstant) return;
  ABottomPanel::Hide(isInstant);
  for (DraftChoice& choice : _choices) {
    // Frozen cards are left as they are for the next shop. Hiding the others also drops their
    // pending deals, so a roll that is still waiting has nothing to put in those slots.
    if (!choice.IsLocked()) choice.Hide();
  }
}

void DraftPanel::UpdatePanel() {
  View().UpdatePanel();
  std::ranges::for_each(_choices, &DraftChoice::UpdateCostColor);
}

void DraftPanel::SetupFrozenDrafts() {
  for (std::size_t slot = 0; slot < _choices.size(); ++slot) {
    // `None` marks a slot in which the model keeps no frozen card; such a slot is left untouched.
    if (Encounter().Model().FrozenDrafts[slot] != DraftType::None) _choices[slot].SetToFrozenDraft();
  }
}

void DraftPanel::CreateNewDraft(bool isFirstDraftOfTurn) {
  View().OnNewDraft();
  UpdatePanel();
  if (IsScriptedTutorialShop()) {
    DealScriptedShop(isFirstDraftOfTurn);
    return;
  }

  // The row covers all five slots, frozen ones included. A frozen slot ignores its deal in
  // `HideAndInitialize`, so what was chosen for it is dropped.
  auto row = ChooseDraftRow(Encounter().Model(), RememberHeldCards(isFirstDraftOfTurn));
  for (std::size_t slot = 0; slot < row.size(); ++slot) {
    row[slot].ExtraDelay = isFirstDraftOfTurn;
    _choices[slot].HideAndInitialize(row[slot]);
  }
  // A row chosen before the last one's cards were rolled replaces it: the cards roll once, for the newest row only.
  _dealing.Stop();
  _dealing = Encounter().Routines().Start(RollPendingCards());
}

// These cards are rolled at once, with no pending step. The table's short braces depend on the
// kind and the artifact being the first two fields of `DraftDeal`.
void DraftPanel::DealScriptedShop(bool extraDelay) {
  constexpr std::array<DraftDeal, SlotCount> Row{{{DraftType::BuildTile},
                                                  {DraftType::Artifact, ArtifactName::MeteorShower},
                                                  {DraftType::Entity},
                                                  {DraftType::Artifact, ArtifactName::Pyramid},
                                                  {DraftType::Swap}}};
  for (std::size_t slot = 0; slot < Row.size(); ++slot) {
    _choices[slot].Initialize({.Type = Row[slot].Type,
                               .Artifact = Row[slot].Artifact,
                               .AstralChance = ScriptedAstralChance,
                               .ExtraDelay = extraDelay});
  }
}

// Sums up the frozen cards for the dealer. If a Swap is held through two rerolls, its kind is in
// `ThisTurnSkippedDraft` twice, and the dealer avoids it for as long as the list lasts.
HeldCards DraftPanel::RememberHeldCards(bool isFirstDraftOfTurn) {
  // Once all four of these kinds have been held through rerolls, the list starts afresh, or the
  // dealer would go on avoiding every one of them. It is cleared before the loop, so the kinds
  // held right now go straight back in.
  const bool hasSkippedEverySpell = std::ranges::all_of(
      std::array{DraftType::Sacrifice, DraftType::Swap, DraftType::GainBudge, DraftType::GiveArtifactXP},
      [this](DraftType type) { return std::ranges::count(ThisTurnSkippedDraft, type) > 0; });
  if (isFirstDraftOfTurn || hasSkippedEverySpell) ThisTurnSkippedDraft.clear();

  HeldCards held;
  for (const DraftChoice& choice : _choices) {
    if (!choice.IsLocked()) continue;
    const DraftCard& card = choice.Card();
    // The slot's last artifact, even under a card that offers something else now.
    const ArtifactName artifact = Encounter().Model().DraftArtifacts.at(static_cast<std::size_t>(choice.Index()));
    if (artifact != ArtifactName::None) held.Artifacts.push_back(artifact);
    // A card carried over from the last turn bars only its artifact. Its kind may be dealt again,
    // and it does not count towards the four held cards that cut the dealer to one try for an
    // artifact.
    if (isFirstDraftOfTurn) continue;
    ThisTurnSkippedDraft.push_back(card.Type);
    if (!card.IsSpell()) ++held.UnitsAndArtifacts;
  }
  held.SkippedTypes = ThisTurnSkippedDraft;
  return held;
}

// The cards draw after all that the opening of the shop sets off, however long that takes to show.
Routine DraftPanel::RollPendingCards() {
  // The fixed wait comes first, so that work queued while the old cards shrink is waited for as
  // well.
  co_await WaitForSeconds(DraftChoice::HideTime());
  co_await Encounter().Engine().WaitUntilIdle();
  std::ranges::for_each(_choices, &DraftChoice::InitializePending);
}

// Only an open shop can be left: a proceed key pressed while it slides away finds nothing to leave.
bool DraftPanel::CanLeave() const { return IsActive() && !_isEndingScene && !IsScriptedTutorialShop(); }

void DraftPanel::OnContinuePressed() {
  if (!CanLeave()) return;
  // Raised before the routine starts: a second press during the wait for idle then fails
  // `CanLeave` and queues nothing twice.
  _isEndingScene = true;
  Encounter().Routines().Start(Continue());
}

void DraftPanel::OnPressSkipTurnsButton() {
  // Without an offer the shop shows no button to press, and nothing says what the skip would earn.
  if (IsScriptedTutorialShop() || !_skipOffer) return;
  // The tip returns before `_isEndingScene` is raised, so the shop stays open and the button can
  // be pressed again.
  if (WouldConvertTokens() && !TipManager::HasPlayed(TipName::TipUnspent)) {
    Encounter().Tips().Tip(TipName::TipUnspent, UnspentTipDelay);
    return;
  }
  if (!CanLeave()) return;
  _isEndingScene = true;
  Encounter().Routines().Start(SkipTurns(_skipOffer->IsOTKO));
}

// The wait must come before `QueueLeaveShop`, which reads the unspent tokens as it queues:
// purchases still under way have to be paid first.
Routine DraftPanel::Continue() {
  TaskEngine& engine = Encounter().Engine();
  co_await engine.WaitUntilIdle();
  QueueLeaveShop();
  engine.Queue<SavePreviousTurnTask>();
  engine.Queue<StartTurnTask>(false);
}

Routine DraftPanel::SkipTurns(bool isOTKO) {
  co_await Encounter().Engine().WaitUntilIdle();
  QueueLeaveShop();
  // The bonus depends on how many turns are left, so it is queued before `QueueSkippedTurns` sets
  // that number to 1.
  QueueSkipBonus(isOTKO);
  QueueSkippedTurns();

  Hide(false);
  ResultPanel& result = Encounter().Result();
  result.Show();
  result.SetTurnsSkipped();
  if (isOTKO) {
    result.StartOTKO();
  } else {
    result.StartSim();
  }
}

bool DraftPanel::KeepsUnspentTokens() const {
  const EncounterModel& model = Encounter().Model();
  return model.HasRunMod(RunModName::MoneybagsMod) || model.HasArtifact(ArtifactName::MoonBeam);
}

// Decides both the tip and the conversion itself, so the player is warned in just the cases where
// tokens would turn into dice.
bool DraftPanel::WouldConvertTokens() const {
  return Encounter().Model().GetIntValue(ShopToken) > 0 && !KeepsUnspentTokens();
}

void DraftPanel::QueueLeaveShop() {
  TaskEngine& engine = Encounter().Engine();
  engine.Queue<LeaveShopTask>();
  if (WouldConvertTokens()) engine.Queue<GainMiniDiceTask>(Encounter().Model().GetIntValue(ShopToken));
}

// With two turns left this adds 25 to the shop rarity and 2 to the skip amount. The next
// `ChooseDraftRow` turns those 2 into 0.3 more warped and astral chance, and resets them. A
// knockout adds 50 and 5 instead, and returns before the bonus by turns.
void DraftPanel::QueueSkipBonus(bool isOTKO) {
  TaskEngine& engine = Encounter().Engine();
  const auto add = [&engine](EncounterValue counter, int amount) {
    engine.Queue<EncounterValueOperationTask>(counter, Operation::Add, amount);
  };
  if (isOTKO) {
    add(ShopRarity, KnockoutRarity);
    add(CurrentSkipAmount, KnockoutSkips);
    engine.Queue<OTKOTask>();
    return;
  }
  const int turns = Encounter().Model().GetIntValue(TurnsRemaining);
  if (turns == 1) add(ShopRarity, OneTurnSkipRarity);
  if (turns == 2) add(ShopRarity, TwoTurnSkipRarity);
  add(CurrentSkipAmount, turns);
}

// The skipped turns together pay what one turn's start would have.
void DraftPanel::QueueSkippedTurns() {
  TaskEngine& engine = Encounter().Engine();
  const EncounterModel& model = Encounter().Model();
  engine.Queue<EncounterValueOperationTask>(TurnsRemaining, Operation::Replace, 1);
  engine.QueueTaskList(MakeTurnIncome(model));
  for (int turn = 0; turn < model.GetIntValue(TurnsRemaining); ++turn) engine.Queue<SkippedTurnTask>();
  engine.QueueTaskList(MakeSandboxGifts());
}

}  // namespace Trovane
