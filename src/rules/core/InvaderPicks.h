#pragma once

#include <optional>
#include <vector>

#include "rules/core/Coord.h"
#include "rules/core/Ids.h"

namespace Trovane {

class EncounterModel;
class GridModel;

/// The invader of the most attack, the first listed among equals (`GridModel::GetAllEntities`: the bottom row first,
/// each row from the left, then those taken off the grid). Nothing on an empty board.
std::optional<EntityID> StrongestInvader(const EncounterModel& model);
/// The invader of the least attack, chosen among equals as the strongest is.
std::optional<EntityID> WeakestInvader(const EncounterModel& model);

/// Walks out from a cell over the swarm that it touches: each step is a swarmer next to the first cell or to one
/// stepped on before, nearest first. The board is read as it stands at each step, so a rule may act in between; the
/// walk keeps only cells, and takes the grid at every step.
class SwarmWalk {
 public:
  struct Step {
    Coord Cell;
    EntityID Swarmer;
  };

  explicit SwarmWalk(Coord start) : _swarm{start} {}

  /// Nothing once the swarm is all walked.
  std::optional<Step> Next(const GridModel& grid);

 private:
  std::vector<Coord> _swarm;
  /// The cell of the swarm whose neighbours are being looked at, and the next of those neighbours.
  std::size_t _next = 0;
  std::size_t _neighbour = 0;
};

/// The cells of every swarmer that a chain of swarmers joins to `start`, in the order of the walk; `start` left out.
std::vector<Coord> SwarmAround(const GridModel& grid, Coord start);

}  // namespace Trovane
