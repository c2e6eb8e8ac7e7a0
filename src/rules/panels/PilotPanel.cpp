/*
 * Keeps the pilot side panel in step with the fight: either the ability card or the danger die is
 * in view. SetPilot puts the die away and brings the card back, while RollDice and RestoreDice do
 * the reverse. The static functions are plain lookups by pilot and need no panel.
 */
#include "rules/panels/PilotPanel.h"

#include "rules/encounter/EncounterController.h"

namespace Trovane {

// In act 2 Max gives 6, Sura 4, and Shun and Zeke 2; other pilots have no number, which is not the
// same as zero.
std::optional<int> PilotPanel::GetAbilityNumber(PilotName pilot, int actNumber) {
  switch (pilot) {
    case PilotName::Max: return actNumber * 3;
    case PilotName::Sura: return actNumber * 2;
    case PilotName::Shun:
    case PilotName::Zeke: return actNumber;
    default: return std::nullopt;
  }
}

float PilotPanel::TargetFactorOnArrival(PilotName pilot) {
  switch (pilot) {
    case PilotName::Max: return 2;
    case PilotName::Sura:
    case PilotName::Zeke: return 1.5F;
    default: return 1;
  }
}

int PilotPanel::ArtilleryStrikeFace() const {
  return Encounter().Model().HasArtifact(ArtifactName::Garu) ? _dangerDice.Value() : 0;
}

int PilotPanel::BoobyTrapFace() const {
  return Encounter().Model().HasArtifact(ArtifactName::Kaia) ? _dangerDice.Value() : 0;
}

void PilotPanel::SetPilot(PilotName pilot) {
  _pilot = pilot;
  _dangerDice.DeactivateDice();
  SetAbilityCardShown(true);
}

void PilotPanel::Show() {
  _isShown = true;
  View().OnShown();
}

void PilotPanel::Hide() {
  _isShown = false;
  _dangerDice.DeactivateDice();
  View().OnHidden();
}

void PilotPanel::RollDice() {
  _dangerDice.RollDice(Encounter().Model().Random, 1, ColumnCount, true, false);
  SetAbilityCardShown(false);
}

void PilotPanel::RestoreDice() {
  const EncounterModel& model = Encounter().Model();
  // Zero means that no die was saved, so the ability card stays.
  if (model.PilotDiceNumber == 0) return;
  _dangerDice.SetDiceTo(model.PilotDiceNumber, model.PilotDiceIsCracked);
  SetAbilityCardShown(false);
}

void PilotPanel::ShowBudgeButtons() {
  if (_dangerDice.IsActive()) _dangerDice.ShowBudgeButtons();
}

void PilotPanel::SetAbilityCardShown(bool isShown) {
  _isAbilityCardShown = isShown;
  View().OnContentChanged();
}

}  // namespace Trovane
