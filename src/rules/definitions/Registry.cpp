#include "rules/core/ArtifactDefinition.h"
#include "rules/core/EntityDefinition.h"

namespace Trovane {

std::optional<EntityDefinition> EntityDefinitionRegistry::Define(EntityName name, EntityID /*self*/) {
  if (name == EntityName::None || !IsMember(name)) return std::nullopt;
  return EntityDefinition{};
}

std::optional<ArtifactDefinition> ArtifactDefinitionRegistry::Define(ArtifactName name, ArtifactID /*self*/) {
  if (!IsMember(name)) return std::nullopt;
  return ArtifactDefinition{};
}

}  // namespace Trovane
