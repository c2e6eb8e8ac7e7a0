/*
 * Declares the encounter's answer to key and mouse actions. They arrive through overrides of the
 * key controller's interface, and the private helpers find the item to focus or carry out the
 * action on the encounter. Nothing here is owned: the scene, its encounter and its views are held
 * by reference and must outlive this object.
 */
#pragma once

#include <vector>

#include "screens/input/KeyInputController.h"
#include "screens/input/ViewItem.h"

namespace Trovane {

class BottomPanelViewItemGroup;
class EncounterController;
class EncounterScene;
class EncounterView;
class GridViewItemGroup;

/// What each key means in each phase of an encounter, and how the focus crosses the board and the tray.
class EncounterKeyInputController final : public KeyInputController {
 public:
  explicit EncounterKeyInputController(EncounterScene& scene);

  void OnClick() override;
  void OnCancel() override;
  void OnMouseRightClick() override;
  void OnMenu() override;
  void OnProceed() override;
  void OnReroll() override;
  // The sign is the only difference between this key and the next, so a rule on changing a die
  // belongs in BudgeFocusedDie, where it holds for both.
  void OnIncrement() override { BudgeFocusedDie(+1); }
  void OnDecrement() override { BudgeFocusedDie(-1); }
  void OnUINavigation() override;
  void OnNavigateNext() override;
  void OnFreeze() override;
  void OnDebug() override {}
  void OnMoveHoverTowards(Coord step) override;

 protected:
  AViewItem* TryGetNavItemOverride(AViewItem& item, Coord step) override;

 private:
  using Items = std::vector<AViewItem*>;

  bool IsBlocked() const;
  bool AreClicksBlocked() const;
  bool IsInConstellationCanvas() const;
  void FocusOn(AViewItem* item) const;
  void BudgeFocusedDie(int direction) const;
  void CancelInPhase() const;
  void ClickConstellations() const;
  void MoveAmongConstellations(int step) const;

  Items ArtifactViews(int firstSlot, int endSlot, bool withEmpty) const;
  AViewItem* StepAlongRow(Coord cell, int step) const;
  AViewItem* StepAlongColumn(const AViewItem& tile, Coord cell, int step) const;
  AViewItem* StepFromDie(AViewItem& die, Coord step) const;
  AViewItem* StepFreely(const AViewItem& item, Coord step) const;

  // Members are initialised in this order, so the later references may be taken from _scene, but
  // not the other way round.
  EncounterScene& _scene;
  EncounterController& _encounter;
  EncounterView& _view;
  GridViewItemGroup& _board;
  BottomPanelViewItemGroup& _panel;
  AViewItem& _emptyViewItem;
};

}  // namespace Trovane
