#pragma once

#include <optional>

#include "rules/core/DraftType.h"
#include "rules/panels/DraftCard.h"
#include "rules/panels/Panel.h"

namespace Trovane {

/// Shows one card. Each call comes after the change, so the view reads the new state from the card.
class DraftChoicePresenter {
 public:
  virtual ~DraftChoicePresenter() = default;

  /// A new card is on offer. With `extraDelay` the panel is still rising.
  virtual void OnDealt(bool /*extraDelay*/) {}
  /// Also ends an entrance that is still under way.
  virtual void OnHidden() {}
  /// Frozen or thawed, also when it already was. `isRestored`: it was frozen in a save, so it makes no sound.
  virtual void OnFreezeChanged(bool /*isRestored*/, bool /*hasChanged*/) {}
  virtual void UpdateCostColor() {}
  virtual void OnRefused() {}
  /// The last word on a purchase that may go ahead. False where a first tap only selects the card.
  virtual bool ConfirmPurchase() { return true; }
  /// The tutorial raises the card as if it were asking for a target.
  virtual void SetSelectorHighlight(bool /*isOn*/) {}
};

/// One slot of the draft row and the card in it. With a negative index it is a free card outside the row.
class DraftChoice final : public Presented<DraftChoicePresenter> {
 public:
  DraftChoice(EncounterController& encounter, int index) : Presented(encounter), _index(index) {}

  /// How long a card takes to shrink away, at the game speed. Its successor is rolled no sooner.
  static float HideTime();

  int Index() const { return _index; }
  /// The card last dealt here, on offer or not.
  const DraftCard& Card() const { return _card; }
  Trovane::DraftType DraftType() const { return _card.Type; }
  int DraftCost() const { return _card.Cost; }
  /// The card is on offer.
  bool IsActive() const { return _isActive; }
  /// Frozen: it stays through rerolls and turns.
  bool IsLocked() const { return _isLocked; }
  /// Whether the player has the tokens and, for a cursed card, a heart to spare or something that cheats death.
  bool CanBuy() const;
  /// Whether the price is shown as out of reach. It warns of a curse on the last heart, whatever would cheat death.
  bool LooksUnaffordable() const;

  // What the player does.

  /// Queues the purchase, which may first ask for targets and is paid at its end. False if nothing was queued.
  bool OnClick();
  /// Toggles the freeze, except in the tutorial's scripted shop.
  void OnMoreInfo();
  /// Toggles the freeze.
  void OnPressLocked();

  // What the rules do.

  /// Rolls a new card at once, unless this one is frozen.
  void Initialize(const DraftDeal& deal);
  /// Hides the card and leaves `deal` pending, unless it is frozen.
  void HideAndInitialize(const DraftDeal& deal);
  void InitializePending();
  /// Also calls off a pending deal.
  void Hide();
  /// Brings back the card that the model keeps frozen in this slot.
  void SetToFrozenDraft();
  /// The card has been paid for. A Grimoire deals a spell in its place.
  void SetDraftChoiceUsed();
  void DebugInitializeUnit(EntityName entityName);
  void UpdateCostColor() { View().UpdateCostColor(); }
  void SetSelectorHighlight(bool isOn) { View().SetSelectorHighlight(isOn); }

  /// Set when a sacrifice is clicked, and cleared when one is paid for.
  bool IsBeingUsed = false;

 private:
  bool IsWithinReach() const;
  bool HasTokens() const;
  bool WouldTakeLastHeart() const;
  void Offer(DraftCard card, bool extraDelay);
  void SetIsLocked(bool isLocked, bool isRestored = false);
  void WriteFrozenData() const;

  int _index;
  DraftCard _card;
  std::optional<DraftDeal> _pending;
  bool _isActive = false;
  bool _isLocked = false;
};

}  // namespace Trovane
