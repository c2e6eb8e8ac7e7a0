/*
 * Builds the shop's cards once in the constructor, then on each show rebuilds the exit buttons and
 * refreshes the counters, passing exit presses on to the `DraftPanel`.
 */
#pragma once

#include <vector>

#include "rules/panels/DraftPanel.h"
#include "screens/input/MobileTapConfirmGroup.h"
#include "screens/panels/HalfHidingPanel.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/Tooltip.h"

namespace Trovane {

/// The shop: five cards, its rarity, and the ways out.
class DraftPanelView : public HalfHidingPanelView<DraftPanelPresenter>, public HudPresenter {
 public:
  explicit DraftPanelView(EncounterView& view);

  std::vector<AViewItem*> FocusItems() override { return _cards; }
  void ResetMobileTapSelection() override { _row.ResetSelection(); }

  void OnShown() override;
  void OnHidden(bool isInstant) override;
  void OnNewDraft() override { ResetMobileTapSelection(); }
  void UpdatePanel() override;
  void UpdateUI(EncounterValue counter) override;

 private:
  // Destroys the earlier buttons first, so reopening never stacks them and the skip button follows
  // the current offer.
  void AddWaysOut();
  void SetShopRarity();
  Tooltip DescribeOdds() const;

  DraftPanel& _shop;
  MobileTapConfirmGroup& _row;
  Label& _unspent;
  TooltipTriggerView& _rarity;
  // Set in the constructor's body, since the label sits inside a panel added to `_rarity`.
  Handle<Label> _rarityText;
  Node& _waysOut;
  std::vector<AViewItem*> _cards;
};

}  // namespace Trovane
