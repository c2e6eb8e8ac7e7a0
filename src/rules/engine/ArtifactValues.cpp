/*
 * Looks up facts about artifacts as operands for tasks, conditions and other values. Most resolve
 * their operand to a model and return one figure from it, while others translate between name,
 * slot and identifier. Nothing is cached, so a result reflects the run as it stands.
 */
#include "rules/engine/ArtifactValues.h"

#include "rules/core/RandomPicks.h"
#include "rules/engine/Operands.h"

namespace Trovane {

Arg ArtifactBaseValue::Get(TaskEngine& engine) const {
  const auto& [artifact] = GetOperands();
  const ArtifactModel& model = ArtifactOf(artifact, engine);
  // With a base of 10 and a step of 4, an astral artifact gives 14 and any other gives 10.
  return model.Rarity == Rarity::Astral ? model.BaseValue + model.ValuePerLevel() : model.BaseValue;
}

Arg ArtifactCurrentValue::Get(TaskEngine& engine) const {
  const auto& [artifact] = GetOperands();
  return ArtifactOf(artifact, engine).GetCurrentValue(engine.Model());
}

Arg ArtifactValuePerLevelValue::Get(TaskEngine& engine) const {
  const auto& [artifact] = GetOperands();
  // Doubled once for an astral artifact, by the model, as its value grows and as its card says; twice would be four
  // times what a level adds to it.
  return ArtifactOf(artifact, engine).ValuePerLevel();
}

Arg ArtifactRarityValue::Get(TaskEngine& engine) const {
  const auto& [artifact] = GetOperands();
  return ArtifactOf(artifact, engine).Rarity;
}

Arg ArtifactPositionValue::Get(TaskEngine& engine) const {
  const auto& [artifact] = GetOperands();
  return engine.Model().GetArtifactPosition(artifact.ConvertValue<ArtifactID>(engine));
}

Arg ArtifactFromNameValue::Get(TaskEngine& engine) const {
  const auto& [name] = GetOperands();
  // Returns the identifier, which an operand can hold, and not the model.
  return engine.Model().GetArtifact(name.ConvertValue<ArtifactName>(engine)).ID;
}

Arg PositionArtifactValue::Get(TaskEngine& engine) const {
  const auto& [position] = GetOperands();
  // Slot 1 reads index 0. The subtraction is unsigned, so 0 becomes a huge index, not -1.
  return engine.Model().ArtifactSlots.at(position.ConvertValue<int>(engine) - std::size_t{1});
}

// Draws from the run's own generator, so evaluating it twice may name two different artifacts.
Arg RandomUpgradeableArtifactValue::Get(TaskEngine& engine) const {
  EncounterModel& model = engine.Model();
  std::vector<ArtifactID> candidates;
  for (const auto& [name, id] : model.ArtifactIDs) {
    if (name != ArtifactName::None && model.GetArtifact(id).ArtifactType == ArtifactType::Column)
      candidates.push_back(id);
  }
  return PickRandom(candidates, model.Random);
}

}  // namespace Trovane
