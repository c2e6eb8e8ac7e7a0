#pragma once

#include <span>
#include <vector>

#include "rules/core/ArtifactModel.h"
#include "rules/core/EntityModel.h"

namespace Trovane {
class EncounterModel;
}

namespace Trovane::ContentGetter {

// One model of everything but `None`, in the order of the names' numbers.
std::span<const ArtifactModel> ArtifactCatalogue();
std::span<const EntityModel> EntityCatalogue();

/// `GetAllGettableEntitiesOfRarity` into a list that the caller keeps, which it clears first.
void GatherGettableEntitiesOfRarity(Rarity rarity, const EncounterModel& model, std::vector<const EntityModel*>& into);

template <class Model>
std::vector<const Model*> Select(std::span<const Model> catalogue, auto isWanted) {
  std::vector<const Model*> selected;
  for (const Model& model : catalogue) {
    if (isWanted(model)) selected.push_back(&model);
  }
  return selected;
}

}  // namespace Trovane::ContentGetter
