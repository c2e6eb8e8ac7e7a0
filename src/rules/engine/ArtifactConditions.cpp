/*
 * Answers yes-or-no questions about artifacts for the rules. Each condition evaluates its operands
 * against the engine at the moment it is asked and compares them with the model. A name, type or
 * level that does not convert throws instead of counting as false.
 */
#include "rules/engine/ArtifactConditions.h"

#include "rules/engine/Operands.h"

namespace Trovane {
namespace {

constexpr int StrongLevel = 7;

}  // namespace

bool HasArtifactCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [name] = GetOperands();
  return engine.Model().HasArtifact(name.ConvertValue<ArtifactName>(engine));
}

bool ArtifactNameCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [artifact, name] = GetOperands();
  const ArtifactModel& model = ArtifactOf(artifact, engine);
  return model.ArtifactName == name.ConvertValue<ArtifactName>(engine);
}

bool IsArtifactTypeCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [artifact, type] = GetOperands();
  const ArtifactModel& model = ArtifactOf(artifact, engine);
  return model.ArtifactType == type.ConvertValue<ArtifactType>(engine);
}

bool ArtifactLevelCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [artifact, level] = GetOperands();
  const ArtifactModel& model = ArtifactOf(artifact, engine);
  return model.Level >= level.ConvertValue<int>(engine);
}

bool IsStrongArtifactCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [artifact] = GetOperands();
  // Level 7 itself already counts as strong.
  return ArtifactOf(artifact, engine).Level >= StrongLevel;
}

bool SpecificArtifactCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [position, name] = GetOperands();
  // Converted before the name is looked at, so a position that yields no number throws even for an
  // artifact that fits anywhere.
  const int slot = position.ConvertValue<int>(engine);
  return name.ConvertValue<ArtifactName>(engine) != ArtifactName::DeusExMachina || slot == 1;
}

}  // namespace Trovane
