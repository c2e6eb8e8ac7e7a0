/*
 * Works out an artifact's strength and level from its definition and its progress. The current
 * value is the base value plus growth by level plus whatever a neighbouring GoldenHalo lends, so
 * it depends on the encounter passed in. Rarity feeds into this: an astral artifact reads its
 * growth through accessors that adjust the stored definition.
 */
#include "rules/core/ArtifactModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "base/Archive.h"
#include "rules/core/Arithmetic.h"
#include "rules/core/EncounterModel.h"

namespace Trovane {

// The definition base is initialized first, so the test for `CurrentXP` already sees the new type.
// Types other than Column start at -1.
ArtifactModel::ArtifactModel(Trovane::ArtifactName name, ArtifactDefinition definition, ArtifactID id)
    : ArtifactDefinition(std::move(definition)),
      ID(id),
      ArtifactName(name),
      CurrentXP(ArtifactType == ArtifactType::Column ? 0 : -1) {
  if (ArtifactType == ArtifactType::Power) Rarity = Rarity::Power;
  if (ArtifactType == ArtifactType::Removed || ArtifactType == ArtifactType::Constellation) Rarity = Rarity::None;
}

int ArtifactModel::GetLevelXPRequirement(int level, Trovane::ArtifactType type) {
  if (type == ArtifactType::Starter) return 1;
  const double linear = 5.0 * level;
  // The second term adds nothing up to level 4: level 1 needs 10 and level 4 needs 25. Level 5
  // needs 25 + 5 + 3 * 5 = 45. Working in doubles lets a huge level clamp instead of overflowing.
  return TruncateToInt(linear + 5 + std::max(0.0, std::floor((level + 1.0) / 2) * (linear - 20)));
}

float ArtifactModel::GetCurrentValue(const EncounterModel* encounter) const {
  return GetAddedValue(encounter) + (BaseValue + GetLevelValue());
}

float ArtifactModel::GetAddedValue(const EncounterModel* encounter) const {
  if (!encounter || ArtifactName == ArtifactName::GoldenHalo) return 0;
  const ArtifactID* halo = encounter->ArtifactIDs.Find(ArtifactName::GoldenHalo);
  if (!halo || !encounter->HasArtifact(ArtifactName::GoldenHalo)) return 0;

  const int slot = encounter->GetArtifactIndex(ID);
  const bool isBesideHalo = slot >= 0 && slot < ColumnCount && std::abs(slot - encounter->GetArtifactIndex(*halo)) == 1;
  // The halo itself never has a value added.
  return isBesideHalo ? encounter->GetArtifact(*halo).GetCurrentValue(nullptr) : 0;
}

float ArtifactModel::ValuePerLevel() const {
  return ArtifactDefinition::ValuePerLevel * (Rarity == Rarity::Astral ? 2.0F : 1.0F);
}

ValuePerLevelType ArtifactModel::ValuePerLevelType() const {
  const auto type = ArtifactDefinition::ValuePerLevelType;
  if (Rarity != Rarity::Astral) return type;
  if (type == ValuePerLevelType::MiniDicePer2Level) return ValuePerLevelType::MiniDice;
  if (type == ValuePerLevelType::DicePowerPer2Level) return ValuePerLevelType::DicePower;
  return type;
}

bool ArtifactModel::WouldLevelUpWith(int xp) const {
  // Subtracting here avoids the overflow that adding a large `xp` to `CurrentXP` could cause.
  return xp >= GetLevelXPRequirement(Level, ArtifactType::Column) - CurrentXP;
}

// One call raises the level at most once and carries the remainder: at level 1, 8 XP plus 5 gives
// level 2 with 3 left.
void ArtifactModel::GainXP(int xp) {
  CurrentXP = WrappingAdd(CurrentXP, xp);
  if (const int requirement = GetLevelXPRequirement(Level, ArtifactType::Column); CurrentXP >= requirement) {
    CurrentXP -= requirement;
    ++Level;
  }
}

void ArtifactModel::Serialize(Archive& archive) {
  // The qualified names pass the growth as written. The accessors would pass the astral-adjusted
  // one, which would be doubled again when next read.
  archive(ArtifactType, Rarity, Cost, BaseValue, ArtifactDefinition::ValuePerLevel,
          ArtifactDefinition::ValuePerLevelType, IsCannotBeTriggered, NestedEntity, CommanderUnique,
          ConstellationUnique, AlteredRarity, UniqueArtifacts, DiceColumnIndicatorCount, ContextHighlight,
          NestedTooltips, ContextTags);
  archive(TaskList, TriggerEffects, SpawnTaskList);
  archive(ID, ArtifactName, Level, CurrentXP, IsDestroyed, Used, IsBlocked, BlockedBySol, BlockedByLuna,
          BlockedByTippy);
  archive(MultGainedThisTurn, TriggeredThisTurn, MultGainedLastTurn, TriggeredLastTurn);
}

/// An astral artifact has grown already at level 1, and its growth is never rounded.
float ArtifactModel::GetLevelValue() const {
  if (Rarity == Rarity::Astral) return ValuePerLevel() * static_cast<float>(Level);
  const float growth = ValuePerLevel() * static_cast<float>(WrappingSubtract(Level, 1));
  const bool growsInWholeSteps = ValuePerLevelType() == ValuePerLevelType::MiniDicePer2Level ||
                                 ValuePerLevelType() == ValuePerLevelType::DicePowerPer2Level;
  // Halves go to the even number under the default rounding mode: with 0.5 per level, levels 2 to
  // 5 add 0, 1, 2 and 2.
  return growsInWholeSteps ? std::nearbyint(growth) : growth;
}

}  // namespace Trovane
