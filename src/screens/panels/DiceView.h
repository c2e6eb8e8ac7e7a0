#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "rules/panels/Dice.h"
#include "screens/input/Button.h"
#include "screens/panels/DieFace.h"
#include "stage/Shapes.h"

namespace Trovane {

/// One die on screen: it tumbles, shows its face and where it will land, offers its budges, and flies at the launch.
class DiceView : public AViewItem, public DicePresenter, public IClickable, public IBudgeable {
 public:
  /// `slotPosition` gives the place of each of the tray's slots. A danger die has none, and stays where it is put.
  DiceView(Dice& dice, float side, std::function<Vec2(int)> slotPosition = {});

  Dice& GetDice() const { return _dice; }
  ButtonView& BudgeButton(int direction) const { return direction > 0 ? _budgeUp : _budgeDown; }
  /// Seen on screen: from its roll until a moment after it lands in its column.
  bool IsShown() const { return _mediator.IsActive(); }
  /// A hop in time with the music.
  void Bop(float delay);
  /// While `isHeld` answers true the die keeps its place when the tray re-sorts, and `ReleaseSlotMove` takes it to
  /// the slot that it was last sent to. `onBudged` hears each budge and undo of this die.
  void HoldSlotMovesWhile(std::function<bool()> isHeld, std::function<void()> onBudged);
  void ReleaseSlotMove();

  void OnHoverEnter() override;
  void OnHoverExit() override;
  void OnClick() override { _dice.OnClick(); }
  void OnMoreInfo() override { _dice.OnMoreInfo(); }
  bool CanPreviewBudge(int direction) const override {
    return direction > 0 ? _dice.CanPreviewBudgeUp() : _dice.CanPreviewBudgeDown();
  }
  void SetBudgePreview(int direction) override;
  void Budge(int direction) override { direction > 0 ? _dice.BudgeUp() : _dice.BudgeDown(); }

  void OnRollStarted() override;
  void OnRollEnded() override;
  void OnDeactivated(bool isRolling) override;
  void OnBudged() override;
  void OnBudgeUndone() override;
  void OnBudgeButtonsChanged() override;
  void OnCrackedChanged() override { _crack.SetActive(_dice.IsCracked()); }
  void OnFreezeSet(bool hasChanged) override;
  void OnRefused() override;
  void OnAddedPowerChanged() override;
  void MoveToDiceIndex(int slot, bool isFast) override;
  void OnLaunched(int column) override;

 protected:
  void Draw(Painter& painter) override;
  /// A die in flight takes no focus either: its buttons would be left behind at its slot.
  bool HoverDisabledOverride() const override { return !_mediator.IsActive() || _isLaunching; }

 private:
  ButtonView& AddBudgeButton(int direction, float side);
  bool IsTellingItsPresses() const;
  /// Shows the tooltip that says what the die's press and its arrows do, or hides it when that is not for now.
  void TellItsPresses();
  Routine Tumble();
  void SetFaceImage();
  void SetRibbon(bool isShown);
  void RaiseDust();

  Dice& _dice;
  std::function<Vec2(int)> _slotPosition;
  std::function<bool()> _isSlotMoveHeld;
  std::function<void()> _onBudged;
  std::optional<std::pair<int, bool>> _heldSlotMove;
  Node& _mediator;
  Node& _bouncer;
  DieFace& _face;
  DieFace& _rollSprite;
  Node& _crack;
  Node& _frost;
  Node& _permaFrozen;
  Label& _addedPower;
  Trail& _trail;
  Node& _freezePrompt;
  ButtonView& _budgeUp;
  ButtonView& _budgeDown;
  RoutineHandle _tumble;
  Tween _slotMove;
  static constexpr std::size_t RibbonPointCount = 10;
  std::array<Vec2, RibbonPointCount> _ribbonPoints{};
  bool _isRibbonShown = false;
  int _budgePreviewDirection = 0;
  bool _isLaunching = false;
};

}  // namespace Trovane
