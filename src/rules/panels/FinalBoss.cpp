/*
 * Deals the star card offer of the final boss fight and mirrors the boss's slots and hearts in the
 * side panel. CreateDraft draws the offer and crosses out the reroll, and OnSelect takes one card,
 * lifts the cross and queues the shop phase. The side panel stores only whether it is shown, and
 * reads cards and hearts from the model.
 */
#include "rules/panels/FinalBoss.h"

#include <array>

#include "rules/core/RandomPicks.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/DraftTasks.h"
#include "rules/encounter/EncounterController.h"
#include "rules/panels/SpecialRewardPanel.h"

namespace Trovane {
namespace {

// Indexed by the hearts left: 3 leave the bar at 0, 1 fills it to 0.6, and 0 fills it.
constexpr std::array PanicByHearts{1.0F, 0.6F, 0.3F, 0.0F};

}  // namespace

void FinalBossDraft::CreateDraft() {
  EncounterModel& model = Encounter().Model();
  std::vector<ArtifactName> candidates;
  for (const ArtifactName card : ContentGetter::GetStarCards()) {
    if (!model.ArtifactIDs.ContainsKey(card)) candidates.push_back(card);
  }
  _starCards = PickRandom(candidates, OfferSize, model.Random);
  _isSelected = false;
  View().OnDealt();
  Encounter().Rewards().SetRerollCrossedOut(true);
}

// A card of a draft that is leaving is out of reach, and a place outside the offer names no card.
void FinalBossDraft::OnSelect(int draftNumber) {
  if (!IsActive() || _isSelected || draftNumber < 0 || draftNumber >= std::ssize(_starCards)) return;
  _isSelected = true;
  View().OnSelected(draftNumber);
  Encounter().Rewards().SetRerollCrossedOut(false);
  Encounter().Engine().Queue<CreateStarCardTask>(_starCards[static_cast<std::size_t>(draftNumber)]);
  Encounter().Engine().Queue<DraftPhaseTask>();
}

void FinalBossPanel::Show() {
  _isShown = true;
  View().OnShown();
}

void FinalBossPanel::Hide() {
  _isShown = false;
  View().OnHidden();
  View().SetPanicBar(0);
}

void FinalBossPanel::UpdateFromSave() {
  const EncounterModel& model = Encounter().Model();
  for (int index = 0; index < StarCardCount; ++index) {
    SetStarCard(index, model.GetArtifact(model.ArtifactSlots[EncounterModel::FirstStarCardSlot + index]).ArtifactName);
  }
  LoseHeart();
}

// Subtracts nothing itself, so the model must hold the new count first; a count outside the table
// leaves the bar as it was.
void FinalBossPanel::LoseHeart() {
  const int hearts = Encounter().Model().GetIntValue(EncounterValue::FinalBossHP);
  if (hearts >= 0 && hearts < std::ssize(PanicByHearts)) View().SetPanicBar(PanicByHearts[hearts]);
}

}  // namespace Trovane
