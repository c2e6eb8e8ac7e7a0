#pragma once

#include "rules/core/EncounterModel.h"
#include "rules/engine/Arg.h"
#include "rules/engine/TaskEngine.h"

// How values and conditions get from an operand to what it names. An operand of the wrong kind throws.

namespace Trovane {

inline GridModel& GridOf(TaskEngine& engine) { return engine.Model().GridModel; }

inline const EntityModel& EntityOf(const Arg& entity, TaskEngine& engine) {
  return engine.Model().GetEntity(entity.ConvertValue<EntityID>(engine));
}

inline const ArtifactModel& ArtifactOf(const Arg& artifact, TaskEngine& engine) {
  return engine.Model().GetArtifact(artifact.ConvertValue<ArtifactID>(engine));
}

/// Where the invader stands, or where it died.
inline Coord CellOf(const Arg& entity, TaskEngine& engine) {
  return GridOf(engine).GetEntityCoord(entity.ConvertValue<EntityID>(engine), true);
}

}  // namespace Trovane
