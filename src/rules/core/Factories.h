#pragma once

#include "rules/core/ArtifactModel.h"
#include "rules/core/EntityModel.h"

// A run numbers its items with its own two factories; a fresh one serves to look at an item outside any run.
// Every request uses up a number, even one that throws because the name has no definition.

namespace Trovane {

class Archive;

class EntityFactory {
 public:
  EntityFactory() = default;
  explicit EntityFactory(int entityCount) : _entityCount(entityCount) {}

  EntityModel CreateEntityModel(EntityName name);
  EntityDefinition CreateEntityDefinition(EntityName name);
  int NextNumber() const { return _entityCount; }

  void Serialize(Archive& archive);

 private:
  int _entityCount = 0;
};

class ArtifactFactory {
 public:
  ArtifactFactory() = default;
  explicit ArtifactFactory(int artifactCount) : _artifactCount(artifactCount) {}

  ArtifactModel CreateArtifactModel(ArtifactName name);
  int NextNumber() const { return _artifactCount; }

  void Serialize(Archive& archive);

 private:
  int _artifactCount = 0;
};

}  // namespace Trovane
