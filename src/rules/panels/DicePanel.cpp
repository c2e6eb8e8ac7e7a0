/*
 * Works out what each column scores from the dice on the tray, the model's phantom dice, the
 * invaders and the run's artifacts, and keeps the dice sorted on screen. Powers are computed
 * afresh from the dice and the model on each call, so they follow a budge or a new roll without
 * any update step. The left-to-right order is remembered instead, as pointers into the dice array,
 * because each sorting uses the one before it to settle ties.
 */
#include "rules/panels/DicePanel.h"

#include <algorithm>
#include <utility>

#include "rules/encounter/EncounterTask.h"

namespace Trovane {
namespace {

using enum ArtifactName;

constexpr int SuperNovaStarPower = 5;
constexpr int SpikebugPower = 2;

// An inactive die has the value 0, so it never matches a face from 1 up. A rolling die already
// holds the face it will land on; leaving rolling dice out keeps that result from counting before
// the die rests.
int CountShowing(std::span<const Dice> dices, int face, bool includeIsRolling) {
  return static_cast<int>(std::ranges::count_if(
      dices, [&](const Dice& die) { return die.Value() == face && (includeIsRolling || !die.IsRolling()); }));
}

int SumAddedPower(std::span<const Dice> dices, int face, bool includeIsRolling) {
  int sum = 0;
  for (const Dice& die : dices) {
    if (die.Value() == face && (includeIsRolling || !die.IsRolling())) sum = WrappingAdd(sum, die.AddedPower());
  }
  return sum;
}

/// An artifact's value as whole dice power, or 0 if the run does not own it.
int PowerOf(const EncounterModel& model, ArtifactName name) {
  return model.HasArtifact(name) ? TruncateToInt(model.GetArtifact(name).GetCurrentValue(model)) : 0;
}

// Counts every cell of the column, so bonuses stack. Two Spikebugs and a Broodmother give 4 with
// neither Max artifact, and 4 + 4 + 1 = 9 with both.
int PowerFromInvaders(const EncounterModel& model, int face) {
  int power = 0;
  for (const Coord cell : model.GridModel.GetCoordsInValueColumn(face)) {
    const auto invader = model.GridModel.TryGetEntityAtCoord(cell);
    if (!invader) continue;
    const EntityName name = invader->EntityName;
    if (name == EntityName::Spikebug) {
      power += model.HasArtifact(InsectumMax) ? 2 * SpikebugPower : SpikebugPower;
    } else if (name == EntityName::Broodmother || name == EntityName::WarpedBroodmother) {
      power += model.HasArtifact(CapraMax) ? 1 : 0;
    }
  }
  return power;
}

// One bot is enough and more add nothing. The caller takes the amount from the OmegaBot alone, so
// over the other bots the bonus is 0 until the run owns it.
bool IsUnderABot(const EncounterModel& model, int face) {
  return std::ranges::any_of(std::array{AlphaBot, BetaBot, OmegaBot},
                             [&](ArtifactName bot) { return model.GetArtifactPosition(bot) == face; });
}

}  // namespace

// Each die's index equals its place in the array; the Kraken subspans and GetDiceAtIndex rely on
// that.
DicePanel::DicePanel(EncounterController& encounter)
    : ABottomPanel(encounter),
      _dices{{{encounter, 0}, {encounter, 1}, {encounter, 2}, {encounter, 3}, {encounter, 4}}} {}

DicePanel::ActiveDices DicePanel::GetActiveDices() {
  ActiveDices active;
  for (Dice& die : _dices) {
    if (die.IsActive()) active.push_back(&die);
  }
  return active;
}

int DicePanel::GetAmountOfDiceOfValue(int value) const {
  return CountShowing(_dices, value, true) + Encounter().Model().GetAmountOfPhantomDice(value);
}

int DicePanel::GetAmountOfDiceNotRollingOfValue(int value) const {
  return CountShowing(_dices, value, false) + Encounter().Model().GetAmountOfPhantomDice(value);
}

int DicePanel::GetAmountOfKrakenDiceNotRollingOfValue(int value) const {
  return CountShowing(Dices().subspan(FirstKrakenIndex), value, false);
}

DicePowers DicePanel::GetAllDicePower(bool includeIsRolling) const {
  DicePowers powers{};
  for (int face = 1; face <= ColumnCount; ++face) powers[face] = GetDicePower(face, includeIsRolling);
  return powers;
}

bool DicePanel::DoStarDiceJoinEveryFace() const { return Encounter().Model().HasArtifact(Shamby); }

int DicePanel::GetDicePower(int face, bool includeIsRolling) const {
  const int count = includeIsRolling ? GetAmountOfDiceOfValue(face) : GetAmountOfDiceNotRollingOfValue(face);
  // A face without dice scores nothing, whatever stands in its column, and star dice cannot open
  // it either. A phantom die alone is enough to pass.
  if (count == 0) return 0;

  const EncounterModel& model = Encounter().Model();
  int power = count;
  const auto add = [&power](int amount) { power = WrappingAdd(power, amount); };
  add(SumAddedPower(_dices, face, includeIsRolling));
  add(PowerFromInvaders(model, face));

  // Stars enlarge the set but not the count. With Shamby, one 4 and one resting star without added
  // power make a set of 2 with power 1 + 1 = 2, or 1 + 5 = 6 with SuperNova.
  int setSize = count;
  if (DoStarDiceJoinEveryFace()) {
    const int stars = GetAmountOfStarDice();
    add(model.HasArtifact(SuperNova) ? stars * SuperNovaStarPower : stars);
    add(SumAddedPower(_dices, Dice::StarFace, includeIsRolling));
    setSize += stars;
  }

  // Mini dice have their own bonuses, and the return keeps those further down out. Two dice under
  // an Oozone worth 3 gain 6; a BlobCutter adds the dice count a second time.
  if (model.IsDuringMiniDice) {
    if (model.GetArtifactPosition(Oozone) == face) add(WrappingMultiply(PowerOf(model, Oozone), count));
    if (model.HasArtifact(BlobCutter)) add(count);
    return power;
  }

  if (setSize >= 2 || model.HasArtifact(Monocle)) add(PowerOf(model, CosmicDice));
  // Honey slots count from 0 and faces from 1.
  if (model.HoneySlots[face - 1]) add(PowerOf(model, SugarCube));
  if (IsUnderABot(model, face)) add(PowerOf(model, OmegaBot));
  // The count includes phantoms, so a phantom beside the Kraken die makes it 2 and loses this
  // bonus. A joined star does not.
  if (count == 1 && CountShowing(Dices().subspan(FirstKrakenIndex), face, true) == 1) add(PowerOf(model, LoneDragon));
  if (model.GetAmountOfPhantomDice(face) > 0) add(PowerOf(model, Gravestones));
  return power;
}

Routine DicePanel::WaitUntilSettled() const {
  co_await WaitUntil([this] { return std::ranges::none_of(_dices, &Dice::IsRolling); });
}

void DicePanel::UpdateDicePosition(bool isFastMode) {
  ActiveDices sorted = GetActiveDices();
  // Ties go by the place in the previous order, so that order may be replaced only after the sort.
  // A die that was not in it gets the end position and lands behind its equals; several such
  // newcomers stay in index order.
  StableSortBy(sorted, [this](const Dice* die) {
    return std::pair(die->Value(), std::ranges::find(_visualOrder, die) - _visualOrder.begin());
  });
  _visualOrder.assign(sorted.begin(), sorted.end());
  for (int slot = 0; Dice * die : _visualOrder) die->MoveToDiceIndex(slot++, isFastMode || die->IsLockedIn());
}

void DicePanel::ShowBudgeButtons() { std::ranges::for_each(_dices, &Dice::ShowBudgeButtons); }

void DicePanel::HideBudgeButtons() { std::ranges::for_each(_dices, &Dice::HideBudgeButtons); }

// Holds only until the next UpdateDiceSlots, which writes all five entries again.
void DicePanel::SetSlotActive(int index, bool isActive) {
  _isSlotActive.at(static_cast<std::size_t>(index)) = isActive;
  View().OnSlotsChanged();
}

void DicePanel::UpdateDiceSlots() {
  const EncounterModel& model = Encounter().Model();
  _isSlotActive = {true, true, !model.HasArtifact(Phantom), model.HasArtifact(Kraken), model.HasArtifact(HydraHead)};
  View().OnSlotsChanged();
}

DicePanel& ATask::Tray() const { return Controller().Tray(); }

}  // namespace Trovane
