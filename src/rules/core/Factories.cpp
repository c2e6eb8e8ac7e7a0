/*
 * Takes the next running number, builds an ID from it and asks the registry for a definition by
 * name, throwing when the name has none. Each factory's counter is its only state, and saving it
 * lets a run that is read back go on numbering where it stopped.
 */
#include "rules/core/Factories.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "base/Archive.h"
#include "rules/core/Arithmetic.h"

namespace Trovane {
namespace {

// Gives the old count and stores the next: a count of 4 hands out 4 and leaves 5.
int TakeNumber(int& count) { return std::exchange(count, WrappingAdd(count, 1)); }

EntityDefinition DefinitionOf(EntityName name, EntityID self) {
  auto definition = EntityDefinitionRegistry::Define(name, self);
  if (!definition) {
    throw std::invalid_argument(fmt::format("EntityName does not correspond to a Entity class: {}", name));
  }
  return std::move(*definition);
}

}  // namespace

EntityModel EntityFactory::CreateEntityModel(EntityName name) {
  // The definition's tasks and the model get the same ID, so a task that speaks of its own invader
  // finds this one.
  const EntityID id{name, TakeNumber(_entityCount)};
  return {DefinitionOf(name, id), id};
}

// The number is used up as a model's would be, but the definition speaks of no invader: it is only looked at.
EntityDefinition EntityFactory::CreateEntityDefinition(EntityName name) {
  TakeNumber(_entityCount);
  return DefinitionOf(name, EntityID{});
}

void EntityFactory::Serialize(Archive& archive) { archive(_entityCount); }

ArtifactModel ArtifactFactory::CreateArtifactModel(ArtifactName name) {
  const ArtifactID id{TakeNumber(_artifactCount)};
  auto definition = ArtifactDefinitionRegistry::Define(name, id);
  if (!definition) {
    throw std::invalid_argument(fmt::format("ArtifactName does not correspond to a artifact class: {}", name));
  }
  return {name, std::move(*definition), id};
}

void ArtifactFactory::Serialize(Archive& archive) { archive(_artifactCount); }

}  // namespace Trovane
