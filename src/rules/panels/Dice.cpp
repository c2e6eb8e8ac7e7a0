#include "rules/panels/Dice.h"

#include <algorithm>

#include "base/InlineList.h"
#include "rules/core/TippyAreas.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/engine/MarkerTasks.h"
#include "rules/panels/DicePanel.h"
#include "rules/panels/PilotPanel.h"

namespace Trovane {
namespace {

/// Room for a range that reaches the star, and the star added once more.
using Faces = InlineList<int, Dice::StarFace + 1>;

Faces FacesBetween(int lowest, int highest) {
  Faces faces;
  for (int face = lowest; face <= highest; ++face) faces.push_back(face);
  return faces;
}

Faces PossibleFaces(const EncounterModel& model, int lowest, int highest, bool isBaseDice) {
  Faces faces = model.HasRunMod(RunModName::CrampedGridMod) ? FacesBetween(std::max(lowest, 2), std::min(highest, 5))
                                                            : FacesBetween(lowest, highest);
  if (isBaseDice && model.HasArtifact(ArtifactName::Shamby)) faces.push_back(Dice::StarFace);
  // A face that a rule forces is shown even where a cramped grid bars it.
  return faces.empty() ? FacesBetween(lowest, highest) : faces;
}

}  // namespace

void Dice::OnClick() {
  if (!AcceptsPresses()) return;
  if (_budgeButtons.AreOffered) {
    SetLockedIn(!_isLockedIn);
  } else {
    Encounter().Tray().ShowBudgeButtons();
    Encounter().Pilot().ShowBudgeButtons();
  }
}

void Dice::OnMoreInfo() {
  if (AcceptsPresses()) SetLockedIn(!_isLockedIn);
}

// An inactive die is never under the pointer; the test keeps a stray key from freezing an empty slot.
bool Dice::AcceptsPresses() const {
  return IsActive() && Encounter().TutorialRiggedTurn != 1 && !Encounter().Engine().IsBusy();
}

// An inactive die has no face to step from, so it takes no budge either.
bool Dice::CanBudge(int step) const {
  const EncounterModel& model = Encounter().Model();
  if (!IsActive() || _isCracked || _value == StarFace || model.TippyArea == TippyAreas::Buttons) return false;
  const int face = _value + step;
  return (face >= 1 && face <= ColumnCount) || model.HasArtifact(ArtifactName::Torpedo);
}

bool Dice::CanAffordBudge() const {
  return !Encounter().Engine().IsBusy() && Encounter().Model().GetIntValue(EncounterValue::BudgeToken) > 0;
}

bool Dice::Budge(int step) {
  EncounterController& encounter = Encounter();
  // The rules are tested here as well as by every caller, so that no path can step a die past them.
  if (encounter.Engine().IsBusy() || !CanBudge(step)) return false;
  const bool isLastToken = encounter.Model().GetIntValue(EncounterValue::BudgeToken) == 1;
  // The face changes here at once, but the token is paid later by the task that spending queues: effects that watch
  // the budge token react when that task runs, not in the middle of a press.
  if (!encounter.TrySpendValue(EncounterValue::BudgeToken, 1)) {
    View().OnRefused();
    return false;
  }

  _value = (_value - 1 + step + ColumnCount) % ColumnCount + 1;
  SetCracked(true);
  MirrorIntoModel();
  View().OnBudged();
  UpdateDicePreview();
  if (isLastToken) {
    encounter.Tray().HideBudgeButtons();
    encounter.Pilot().HideBudgeButtons();
  }
  encounter.Tray().UpdateDicePosition(true);
  encounter.SetCanUndoBudge(true);
  return true;
}

void Dice::UndoBudge() {
  if (!IsActive() || _value == _savedValue) return;
  EncounterModel& model = Encounter().Model();
  // A refund is no gain, so no effect gets to react to it.
  model.SetValue(EncounterValue::BudgeToken, WrappingAdd(model.GetIntValue(EncounterValue::BudgeToken), 1));
  Encounter().Show.Hud->UpdateUI(EncounterValue::BudgeToken);

  _value = _savedValue;
  SetCracked(false);
  MirrorIntoModel();
  View().OnBudgeUndone();
  UpdateDicePreview();
  Encounter().Tray().UpdateDicePosition(true);
}

void Dice::ShowBudgeButtons() {
  const bool hasToken = Encounter().Model().GetIntValue(EncounterValue::BudgeToken) > 0;
  _budgeButtons = {.AreOffered = true, .Up = hasToken && CanBudgeUp(), .Down = hasToken && CanBudgeDown()};
  View().OnBudgeButtonsChanged();
}

void Dice::HideBudgeButtons() {
  _budgeButtons = {};
  View().OnBudgeButtonsChanged();
}

void Dice::RollDice(Random& random, int rangeMin, int rangeMax, bool withVisual, bool isBaseDice) {
  _savedValue = _value;
  if (_isLockedIn) return;
  DeactivateDice(true);
  _value = _savedValue = PickRandom(PossibleFaces(Encounter().Model(), rangeMin, rangeMax, isBaseDice), random);
  if (withVisual) StartTumbling(isBaseDice);
  UpdateDicePreview();
}

void Dice::SetDiceTo(int value, bool isCracked) {
  _savedValue = _value;
  if (_isLockedIn) return;
  DeactivateDice(true);
  _value = _savedValue = value;
  StartTumbling(false);
  UpdateDicePreview();
  if (isCracked) SetCracked(true);
}

void Dice::StartTumbling(bool isBaseDice) {
  _isRolling = true;
  View().OnRollStarted();
  const int roll = ++_rollCount;
  // Effects hear of the face that was rolled, whatever a hasty player has done to the die since. Every roll makes one
  // of these callbacks, and each is kept small enough to be held without an allocation of its own.
  if (isBaseDice) {
    Encounter().Routines().After(RollTime, [this, roll, face = _value] {
      StopTumbling(roll);
      Encounter().Engine().Queue<RollIntoValueTask>(face);
    });
  } else {
    Encounter().Routines().After(RollTime, [this, roll] { StopTumbling(roll); });
  }
}

void Dice::StopTumbling(int roll) {
  // A die put away while it tumbled stays hidden: its empty face, its dust and its sound would be a ghost. The roll's
  // task is queued all the same.
  if (roll == _rollCount && std::exchange(_isRolling, false) && IsActive()) {
    View().OnRollEnded();
    UpdateDicePreview();
  }
}

void Dice::DeactivateDice(bool isRolling) {
  _value = 0;
  _budgeButtons = {};
  _isCracked = _isPermaFrozen = false;
  SetLockedIn(false);
  _isLockedIn = false;
  View().OnDeactivated(isRolling);
}

void Dice::SetCracked(bool isCracked) {
  _isCracked = isCracked;
  View().OnCrackedChanged();
  if (!isCracked) return;
  // The arrows go, but the die keeps its buttons offered: the next press on it freezes it, as it would have before.
  _budgeButtons.Up = _budgeButtons.Down = false;
  View().OnBudgeButtonsChanged();
}

void Dice::SetLockedIn(bool isLockedIn) {
  if (_isPermaFrozen && !isLockedIn) {
    View().OnRefused();
  } else if (!IsDangerDice()) {
    const bool hasChanged = std::exchange(_isLockedIn, isLockedIn) != isLockedIn;
    View().OnFreezeSet(hasChanged);
  }
}

void Dice::SetPermaFrozen(bool isPermaFrozen) {
  _isPermaFrozen = isPermaFrozen;
  SetLockedIn(true);
}

void Dice::SetAddedPower(int amount) {
  _addedPower = amount;
  View().OnAddedPowerChanged();
  UpdateDicePreview();
}

void Dice::GiveRepeat(int amount) { SetAddedPower(WrappingAdd(_addedPower, amount)); }

void Dice::LaunchDiceToColumn() {
  _isRolling = false;
  View().OnLaunched(_value - 1);
}

void Dice::MirrorIntoModel() const {
  if (!IsDangerDice()) return;
  Encounter().Model().PilotDiceNumber = _value;
  Encounter().Model().PilotDiceIsCracked = _isCracked;
}

void Dice::UpdateDicePreview() const { Encounter().Show.Board->UpdateDicePreview(); }

}  // namespace Trovane
