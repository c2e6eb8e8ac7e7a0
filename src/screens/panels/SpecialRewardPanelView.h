/*
 * Presents the reward screens that the rules step through. OnScreenEntered destroys the previous
 * screen's node, fills a new one and lets RaiseCards place and animate the cards, which needs them
 * all added by then. OnScreenLeft only moves the parts away; their node stays until the next
 * screen replaces it.
 */
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "rules/panels/SpecialRewardPanel.h"
#include "screens/input/Button.h"
#include "screens/input/MobileTapConfirmGroup.h"
#include "screens/presentation/BottomPanelView.h"
#include "screens/presentation/EncounterView.h"

namespace Trovane {

/// The spoils of a pilot, one screen after another: a level, tokens and a heart, a power.
class SpecialRewardPanelView : public BottomPanelView<SpecialRewardPanelPresenter> {
 public:
  explicit SpecialRewardPanelView(EncounterView& view);

  std::vector<AViewItem*> FocusItems() override;
  std::vector<AViewItem*> StartItems() override;
  void ResetMobileTapSelection() override { _group.ResetSelection(); }
  void ResetRewardInteraction() override;
  bool PointAtWayOn() override;

  void OnScreenEntered(RewardScreen screen) override;
  void OnScreenLeft(RewardScreen screen) override;
  void SetRerollCrossedOut(bool isCrossedOut) override { _crossedOutReroll.SetActive(isCrossedOut); }

 private:
  void AddLevelUps(bool isChoice);
  void AddPilotRewards();
  void AddPowers();
  void AddWayOn(std::string_view key, const ButtonStyle& style, std::function<void()> action);
  void RaiseCards();

  SpecialRewardPanel& _rewards;
  Handle<Label> _title;
  MobileTapConfirmGroup& _group;
  Node& _crossedOutReroll;
  Handle<Node> _screen;
  // Null on screens where a card must be chosen, except the power draft, whose button skips the
  // choice.
  Handle<ButtonView> _wayOn;
};

}  // namespace Trovane
