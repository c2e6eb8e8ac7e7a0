#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/InlineList.h"
#include "base/Routine.h"
#include "rules/core/Coord.h"
#include "rules/panels/Dice.h"
#include "rules/panels/Panel.h"

namespace Trovane {

/// Shows the tray. Each of its dice has a presenter of its own.
class DicePanelPresenter : public BottomPanelPresenter {
 public:
  /// Which dice the run plays with has changed: see `DicePanel::IsSlotActive`.
  virtual void OnSlotsChanged() {}
};

/// The dice power of each face, indexed by the face. Entry 0 is unused.
using DicePowers = std::array<int, ColumnCount + 1>;

/// The tray that holds the player's dice between the roll and the launch. It belongs to the live encounter, also when a
/// preview asks. Counts of dice include the model's phantom dice unless they say otherwise.
class DicePanel final : public ABottomPanel<DicePanelPresenter> {
 public:
  static constexpr int DiceCount = 5;
  /// The dice from this index on are the extra ones that the Kraken brings.
  static constexpr int FirstKrakenIndex = 3;

  explicit DicePanel(EncounterController& encounter);

  std::span<Dice, DiceCount> Dices() { return _dices; }
  std::span<const Dice, DiceCount> Dices() const { return _dices; }
  Dice& GetDiceAtIndex(int index) { return _dices.at(static_cast<std::size_t>(index)); }
  using ActiveDices = InlineList<Dice*, DiceCount>;

  /// In index order.
  ActiveDices GetActiveDices();
  /// The dice that were active at the last sorting, from left to right.
  const std::vector<Dice*>& DiceVisualOrder() const { return _visualOrder; }

  int GetAmountOfDiceOfValue(int value) const;
  int GetAmountOfDiceNotRollingOfValue(int value) const;
  /// Without phantom dice.
  int GetAmountOfKrakenDiceNotRollingOfValue(int value) const;
  int GetAmountOfStarDice() const { return GetAmountOfDiceNotRollingOfValue(Dice::StarFace); }
  int GetAmountOfChronoDiceNotRolling() const { return GetAmountOfStarDice(); }
  /// With Shamby the star dice join the set of every face that has a die.
  bool DoStarDiceJoinEveryFace() const;
  /// What the column of each face scores with.
  DicePowers GetAllDicePower(bool includeIsRolling) const;

  /// Ends when no die is rolling any more, so that each has queued its `RollIntoValueTask`.
  Routine WaitUntilSettled() const;

  /// Sorts the active dice by face. Equal ones stay in the order they had.
  void UpdateDicePosition(bool isFastMode);
  void ShowBudgeButtons();
  void HideBudgeButtons();

  /// Whether the die of that index, and its slot, are on show.
  bool IsSlotActive(int index) const { return _isSlotActive.at(static_cast<std::size_t>(index)); }
  void SetSlotActive(int index, bool isActive);
  /// Sets the slots that the Phantom, the Kraken and the Hydra Head decide.
  void UpdateDiceSlots();

 private:
  int GetDicePower(int face, bool includeIsRolling) const;

  std::array<Dice, DiceCount> _dices;
  std::array<bool, DiceCount> _isSlotActive{true, true, true, false, false};
  std::vector<Dice*> _visualOrder;
};

}  // namespace Trovane
