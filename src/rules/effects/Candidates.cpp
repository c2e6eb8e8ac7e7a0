/*
 * Effects get their targets here by filtering lists taken from the model or by reading cells of
 * the grid. The lists are copies, so they do not follow later changes to the board.
 */
#include "rules/effects/Candidates.h"

#include "rules/core/RandomPicks.h"

namespace Trovane {

std::vector<EntityID> InvadersWhere(const EncounterModel& model, const InvaderTest& test) {
  std::vector<EntityID> invaders = model.GridModel.GetAllEntities();
  std::erase_if(invaders, [&](EntityID invader) { return !test(model.GetEntity(invader)); });
  return invaders;
}

// The model is not const because a pick advances its generator.
std::optional<EntityID> PickInvader(EncounterModel& model, const InvaderTest& test) {
  const std::vector<EntityID> candidates = InvadersWhere(model, test);
  if (candidates.empty()) return std::nullopt;
  return PickRandom(candidates, model.Random);
}

std::array<Coord, ColumnCount> BottomRow() {
  std::array<Coord, ColumnCount> row;
  for (int x = 0; x < ColumnCount; ++x) row[x] = {x, 0};
  return row;
}

std::vector<Coord> LineOfSight(const GridModel& grid, EntityID invader, Direction direction) {
  return grid.GetCoordsInDirection(grid.GetEntityCoord(invader, true), direction, GridModel::NoLimit, false);
}

// A cell without a tile is not vacant, even though nobody stands on it.
bool IsVacantTile(const GridModel& grid, Coord cell) { return grid.IsCoordBuilt(cell) && grid.IsCoordEmpty(cell); }

std::vector<ArtifactID> ColumnArtifactsWhere(const EncounterModel& model, const ArtifactTest& test) {
  std::vector<ArtifactID> artifacts = model.GetColumnArtifacts();
  std::erase_if(artifacts, [&](ArtifactID id) {
    const ArtifactModel& artifact = model.GetArtifact(id);
    // The empty-slot check comes first, so `test` is never called on an empty slot.
    return artifact.ArtifactName == ArtifactName::None || !test(artifact);
  });
  return artifacts;
}

}  // namespace Trovane
