#pragma once

#include <vector>

#include "rules/panels/DicePanel.h"
#include "screens/panels/DiceView.h"
#include "screens/panels/HalfHidingPanel.h"
#include "screens/presentation/EncounterView.h"

namespace Trovane {

/// The tray in which the dice roll and wait for the launch.
class DicePanelView : public HalfHidingPanelView<DicePanelPresenter> {
 public:
  explicit DicePanelView(EncounterView& view);

  DiceView& ViewOf(const Dice& dice) const { return *_dices.at(static_cast<std::size_t>(dice.Index())); }
  std::vector<AViewItem*> FocusItems() override;
  void OnSlotsChanged() override;

 protected:
  void Update(float deltaTime) override;

 private:
  int SlotCount() const;
  Vec2 SlotPosition(int slot) const;
  void On4Beat();
  /// Whether the mouse rests on the row of dice and their budge arrows.
  bool IsMouseOverDice() const;

  DicePanel& _tray;
  Node& _slots;
  std::vector<DiceView*> _dices;
  /// Set by a budge under the mouse: the dice keep their places, and the arrows theirs, until the mouse leaves them.
  bool _isSortHeld = false;
};

}  // namespace Trovane
