#pragma once

#include <vector>

#include "base/BigValue.h"
#include "rules/core/ArtifactName.h"
#include "rules/core/Direction.h"
#include "rules/core/EntityDefinition.h"
#include "rules/core/Ids.h"

namespace Trovane {

class Archive;
class EncounterModel;

/// One invader: its definition, as the run has changed it, and its state. The model outlives the invader's death.
/// It keeps the whole definition, its price too, so that a saved run and a frozen offer keep the numbers they were
/// dealt when a definition changes.
struct EntityModel : EntityDefinition {
  EntityModel() = default;
  EntityModel(EntityDefinition definition, EntityID id);

  Trovane::EntityName EntityName() const { return ID.EntityName; }
  /// Its attack, with all that the run's artifacts and the cell it stands on add to it.
  BigValue GetCurrentValue(const EncounterModel& encounter) const;
  void SetUnblocked() { IsBlocked = false; }

  void Serialize(Archive& archive);

  EntityID ID;
  int Charge = 0;
  /// Its next scoring is skipped.
  bool IsShocked = false;
  bool IsBlocked = false;
  ArtifactName Constellation = ArtifactName::None;
  Direction OculusDirection = Direction::E;
  BigValue AddedValue;

  BigValue AttackGainedThisTurn;
  BigValue MultGainedThisTurn;
  BigValue ScoredThisTurn;
  BigValue AttackGainedLastTurn;
  BigValue MultGainedLastTurn;
  BigValue ScoredLastTurn;

  /// Whether the cost is paid, for each of its scorings in progress; the innermost is at the back.
  std::vector<bool> CostIsPaidStack;
};

}  // namespace Trovane
