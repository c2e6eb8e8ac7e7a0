#pragma once

#include <array>
#include <vector>

#include "rules/core/EncounterModel.h"
#include "rules/panels/DraftCard.h"

namespace Trovane {

/// What the cards that the player holds frozen mean for the next row.
struct HeldCards {
  /// Kinds to avoid.
  std::vector<DraftType> SkippedTypes;
  std::vector<ArtifactName> Artifacts;
  /// The artifact and invader cards held through this reroll.
  int UnitsAndArtifacts = 0;
};

/// Chooses the five kinds of a row, and its artifacts. It uses up the bonus that skipped turns have earned.
std::array<DraftDeal, EncounterModel::DraftSlotCount> ChooseDraftRow(EncounterModel& model, const HeldCards& held);

}  // namespace Trovane
