/*
 * Tries SourceCoord as an invader first, because that must become a cell; any other ID passes
 * through unchanged.
 */
#include "rules/effects/EffectSource.h"

#include "rules/core/GridModel.h"
#include "rules/engine/Task.h"

namespace Trovane {

std::optional<ID> GetEffectSource(const ATask& task) {
  if (const auto entity = task.TryGetArg<EntityID>(ArgKey::SourceCoord))
    return task.Grid().GetEntityCoord(*entity, true);
  return task.TryGetArg<ID>(ArgKey::SourceCoord);
}

}  // namespace Trovane
