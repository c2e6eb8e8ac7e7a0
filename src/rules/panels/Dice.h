#pragma once

#include "rules/panels/Panel.h"

namespace Trovane {

class Random;

/// Shows one die. Each call comes after the change, so the view reads the new state from the die. The die itself makes
/// no sound: the view hears of every press from these calls, the refusals too, and gives each its sound.
class DicePresenter {
 public:
  virtual ~DicePresenter() = default;

  /// It tumbles for `Dice::RollTime`.
  virtual void OnRollStarted() {}
  virtual void OnRollEnded() {}
  /// It has lost its face, crack and frost. Unless it is about to roll, it goes back to its own slot.
  virtual void OnDeactivated(bool /*isRolling*/) {}
  virtual void OnBudged() {}
  virtual void OnBudgeUndone() {}
  virtual void OnBudgeButtonsChanged() {}
  virtual void OnCrackedChanged() {}
  /// It has been frozen, for good or not, or thawed.
  virtual void OnFreezeSet(bool /*hasChanged*/) {}
  /// A press that the rules turned down, and that the player should hear as such: a budge without a token, or a thaw
  /// of a die frozen for good. The die is as it was.
  virtual void OnRefused() {}
  virtual void OnAddedPowerChanged() {}
  virtual void MoveToDiceIndex(int /*slot*/, bool /*isFast*/) {}
  /// The column counts from 0.
  virtual void OnLaunched(int /*column*/) {}
};

/// One die of the tray, or a pilot's danger die. Its face is no part of a save: a resumed turn rolls it again.
class Dice final : public Presented<DicePresenter> {
 public:
  /// The face that lands in no column.
  static constexpr int StarFace = 7;
  static constexpr int DangerIndex = 5;
  static constexpr double RollTime = 1.133;

  Dice(EncounterController& encounter, int index) : Presented(encounter), _index(index) {}

  /// Its place among the tray's dice, whatever their order on screen.
  int Index() const { return _index; }
  /// 0 while it is inactive.
  int Value() const { return _value; }
  /// The face before a budge.
  int SavedValue() const { return _savedValue; }
  int AddedPower() const { return _addedPower; }
  bool IsActive() const { return _value != 0; }
  bool IsDangerDice() const { return _index == DangerIndex; }
  bool IsRolling() const { return _isRolling; }
  bool IsCracked() const { return _isCracked; }
  /// Frozen: rolls leave it as it is.
  bool IsLockedIn() const { return _isLockedIn; }
  bool IsPermaFrozen() const { return _isPermaFrozen; }

  // What the player does.

  /// Offers the budge buttons of all dice; once they are on offer, it toggles the freeze.
  void OnClick();
  /// Toggles the freeze.
  void OnMoreInfo();
  /// Each spends a budge token and cracks the die. False if it was refused.
  bool BudgeUp() { return Budge(+1); }
  bool BudgeDown() { return Budge(-1); }
  /// Gives the token back.
  void UndoBudge();

  /// Whether the die can take the step, tokens aside. Only a Torpedo wraps between 6 and 1.
  bool CanBudgeUp() const { return CanBudge(+1); }
  bool CanBudgeDown() const { return CanBudge(-1); }
  /// Whether the budge would go through right now.
  bool CanPreviewBudgeUp() const { return CanAffordBudge() && CanBudgeUp(); }
  bool CanPreviewBudgeDown() const { return CanAffordBudge() && CanBudgeDown(); }

  void ShowBudgeButtons();
  void HideBudgeButtons();
  /// The buttons were last shown, even if the rules left both hidden: a press on the die then freezes it.
  bool AreBudgeButtonsOffered() const { return _budgeButtons.AreOffered; }
  bool IsBudgeUpShown() const { return _budgeButtons.Up; }
  bool IsBudgeDownShown() const { return _budgeButtons.Down; }

  // What the rules do.

  /// The face is drawn at once. When a base die comes to rest it queues a `RollIntoValueTask`.
  void RollDice(Random& random, int rangeMin, int rangeMax, bool withVisual, bool isBaseDice);
  /// Tumbles onto a given face.
  void SetDiceTo(int value, bool isCracked);
  // No setter writes the face alone: it would leave the saved face, the view and the model's danger die behind.
  void DeactivateDice(bool isRolling = false);
  void SetCracked(bool isCracked);
  void SetLockedIn(bool isLockedIn);
  void SetPermaFrozen(bool isPermaFrozen);
  void SetAddedPower(int amount);
  void GiveRepeat(int amount);
  void ResetAddedPower() { SetAddedPower(0); }
  /// Throws it into the column of its face, which it keeps for the scoring.
  void LaunchDiceToColumn();
  void MoveToDiceIndex(int slot, bool isFast) { View().MoveToDiceIndex(slot, isFast); }

 private:
  struct BudgeButtons {
    /// Set even when the rules leave both hidden.
    bool AreOffered = false;
    bool Up = false;
    bool Down = false;
  };

  bool CanBudge(int step) const;
  bool CanAffordBudge() const;
  bool AcceptsPresses() const;
  bool Budge(int step);
  void StartTumbling(bool isBaseDice);
  /// Ends the tumble of that roll, unless the die has been rolled again since.
  void StopTumbling(int roll);
  void MirrorIntoModel() const;
  void UpdateDicePreview() const;

  int _index;
  int _value = 0;
  int _savedValue = 0;
  int _addedPower = 0;
  int _rollCount = 0;
  bool _isRolling = false;
  bool _isCracked = false;
  bool _isLockedIn = false;
  bool _isPermaFrozen = false;
  BudgeButtons _budgeButtons;
};

}  // namespace Trovane
