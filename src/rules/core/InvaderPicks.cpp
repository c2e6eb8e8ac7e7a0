/*
 * Picks invaders by their current attack and walks over connected swarmers. The picks compare
 * values worked out from the whole encounter, while the walk reads only the grid, one step per
 * call, and remembers the cells it has reached.
 */
#include "rules/core/InvaderPicks.h"

#include <algorithm>

#include "rules/core/EncounterModel.h"
#include "rules/core/InvaderKinds.h"

namespace Trovane {
namespace {

template <typename Pick>
std::optional<EntityID> ByAttack(const EncounterModel& model, Pick pick) {
  const std::vector<EntityID> invaders = model.GridModel.GetAllEntities();
  // `std::ranges::max` and `min` need at least one element, so the empty list must leave here.
  if (invaders.empty()) return std::nullopt;
  // Both picks give the first of equals.
  return pick(invaders, std::less(), [&](EntityID id) { return model.GetEntity(id).GetCurrentValue(model); });
}

}  // namespace

std::optional<EntityID> StrongestInvader(const EncounterModel& model) { return ByAttack(model, std::ranges::max); }

std::optional<EntityID> WeakestInvader(const EncounterModel& model) { return ByAttack(model, std::ranges::min); }

std::optional<SwarmWalk::Step> SwarmWalk::Next(const GridModel& grid) {
  // A breadth-first search: the cells before `_next` are explored, and the rest wait their turn.
  for (; _next < _swarm.size(); ++_next, _neighbour = 0) {
    const auto neighbours = Coord::GetAdjacentCoords(_swarm[_next]);
    while (_neighbour < neighbours.size()) {
      // Moves on before the tests, so the next call resumes with the following neighbour.
      const Coord cell = neighbours[_neighbour++];
      const auto unit = grid.TryGetEntityAtCoord(cell);
      // The start cell is in `_swarm` from the beginning, so it is never returned as a step, even
      // when a swarmer stands on it.
      if (!unit || !IsSwarmer(unit->EntityName) || std::ranges::find(_swarm, cell) != _swarm.end()) continue;
      _swarm.push_back(cell);
      return Step{cell, *unit};
    }
  }
  return std::nullopt;
}

std::vector<Coord> SwarmAround(const GridModel& grid, Coord start) {
  std::vector<Coord> cells;
  for (SwarmWalk walk(start); const auto step = walk.Next(grid);) cells.push_back(step->Cell);
  return cells;
}

}  // namespace Trovane
