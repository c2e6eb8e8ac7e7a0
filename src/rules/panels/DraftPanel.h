#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "base/Scheduler.h"
#include "rules/panels/DraftChoice.h"
#include "rules/panels/Panel.h"

namespace Trovane {

struct HeldCards;

/// Shows the shop. Each of its cards has a presenter of its own.
class DraftPanelPresenter : public BottomPanelPresenter {
 public:
  /// A new row is on its way, so what a tap had selected is gone.
  virtual void OnNewDraft() {}
  /// Redraws the line of unspent tokens.
  virtual void UpdatePanel() {}
};

/// Once the target is reached, the turns that are left can be traded for shop rarity.
struct SkipOffer {
  /// A knockout: the tribute was paid in its first turn.
  bool IsOTKO = false;
  /// In percent, as the offer shows it.
  int RarityBonus = 0;
};

/// The shop between two turns: a row of five cards, and the two ways out.
class DraftPanel final : public ABottomPanel<DraftPanelPresenter> {
 public:
  static constexpr int SlotCount = 5;

  explicit DraftPanel(EncounterController& encounter);

  std::span<DraftChoice, SlotCount> DraftChoices() { return _choices; }
  std::span<const DraftChoice, SlotCount> DraftChoices() const { return _choices; }
  DraftChoice& GetChoice(int slot) { return _choices.at(static_cast<std::size_t>(slot)); }
  /// The artifacts on offer, in slot order.
  std::vector<ArtifactName> GetShopArtifacts() const;
  /// Decided when the shop opens.
  const std::optional<SkipOffer>& GetSkipOffer() const { return _skipOffer; }
  /// The player has chosen a way out.
  bool IsEndingScene() const { return _isEndingScene; }
  bool IsScriptedTutorialShop() const;
  bool IsShopRarityShown() const;
  /// Unspent tokens stay for the next turn, rather than turning into mini dice as the shop is left.
  bool KeepsUnspentTokens() const;

  // The ways out. Each takes effect once the engine is idle, so that what has been bought is paid for first.

  void OnContinuePressed();
  /// The first time that it would leave tokens unspent, it only shows a tip.
  void OnPressSkipTurnsButton();

  // What the rules do.

  void Show() override;
  void Hide(bool isInstant) override;
  /// Replaces every card that is not frozen. The new ones are rolled a moment later, once the engine is idle.
  void CreateNewDraft(bool isFirstDraftOfTurn);
  void SetupFrozenDrafts();
  void UpdatePanel();

  /// The kinds that were held through this turn's rerolls, which are not dealt again. Buying one forgets it.
  std::vector<DraftType> ThisTurnSkippedDraft;

 private:
  void DealScriptedShop(bool extraDelay);
  HeldCards RememberHeldCards(bool isFirstDraftOfTurn);
  Routine RollPendingCards();
  bool CanLeave() const;
  Routine Continue();
  Routine SkipTurns(bool isOTKO);
  bool WouldConvertTokens() const;
  void QueueLeaveShop();
  void QueueSkipBonus(bool isOTKO);
  void QueueSkippedTurns();

  std::array<DraftChoice, SlotCount> _choices;
  std::optional<SkipOffer> _skipOffer;
  bool _isEndingScene = false;
  RoutineHandle _dealing;
};

}  // namespace Trovane
