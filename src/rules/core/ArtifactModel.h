#pragma once

#include "base/BigValue.h"
#include "rules/core/ArtifactDefinition.h"
#include "rules/core/Ids.h"

namespace Trovane {

class Archive;
class EncounterModel;

/// One artifact: its definition, as the run has changed it, and its state. A run has one model for each name, which
/// outlives the artifact's destruction and is revived when it is gained again.
struct ArtifactModel : ArtifactDefinition {
  /// A model of no artifact and of no run, with the defaults of every field. One that needs only a unit of growth sets
  /// that field on it, so there is no constructor for the unit alone.
  ArtifactModel() = default;
  ArtifactModel(Trovane::ArtifactName name, ArtifactDefinition definition, ArtifactID id);

  static int GetLevelXPRequirement(int level, Trovane::ArtifactType type);

  /// What its level makes it worth, plus the added value. Outside a run there is no encounter to give.
  float GetCurrentValue(const EncounterModel* encounter) const;
  float GetCurrentValue(const EncounterModel& encounter) const { return GetCurrentValue(&encounter); }
  /// A Golden Halo adds its own value to the column artifacts on either side of it.
  float GetAddedValue(const EncounterModel* encounter) const;
  float GetAddedValue(const EncounterModel& encounter) const { return GetAddedValue(&encounter); }
  /// The growth in effect: an astral artifact grows twice as fast as its definition says. This hides the definition's
  /// field of the same name, which holds the growth as written (`ArtifactDefinition::ValuePerLevel`).
  float ValuePerLevel() const;
  Trovane::ValuePerLevelType ValuePerLevelType() const;

  /// A curse keeps its first level for good, and gathers no experience towards another.
  bool CanLevel() const { return Rarity != Trovane::Rarity::Curse; }
  /// Gains one level at most; the rest of the experience is kept.
  void GainXP(int xp);
  /// Whether that much experience would take it to the next level.
  bool WouldLevelUpWith(int xp) const;

  void SetUnblocked() { IsBlocked = BlockedBySol = BlockedByLuna = BlockedByTippy = false; }
  void SetBlockedBySol() { IsBlocked = BlockedBySol = true; }
  void SetBlockedByLuna() { IsBlocked = BlockedByLuna = true; }

  void Serialize(Archive& archive);

  ArtifactID ID;
  Trovane::ArtifactName ArtifactName = ArtifactName::None;
  int Level = 1;
  /// Only column artifacts start at 0; the others start at -1.
  int CurrentXP = 0;
  bool IsDestroyed = false;
  bool Used = false;

  bool IsBlocked = false;
  bool BlockedBySol = false;
  bool BlockedByLuna = false;
  bool BlockedByTippy = false;

  BigValue MultGainedThisTurn;
  BigValue TriggeredThisTurn;
  BigValue MultGainedLastTurn;
  BigValue TriggeredLastTurn;

 private:
  float GetLevelValue() const;
};

}  // namespace Trovane
