#pragma once

#include <optional>
#include <vector>

#include "rules/core/ContextTag.h"
#include "rules/core/Ids.h"

namespace Trovane {

class EncounterModel;

/// What a hovered thing asks to have pointed out. A card of the shop has a tag, but no place in the run yet.
struct HighlightContext {
  ContextTag Tag = ContextTag::None;
  std::optional<ArtifactID> SourceArtifact{};
  std::optional<EntityID> SourceEntity{};
};

/// The cells of the invaders, and then the artifacts in slots, that it has to do with.
std::vector<ID> GetRelatedItems(const EncounterModel& model, const HighlightContext& context);

}  // namespace Trovane
