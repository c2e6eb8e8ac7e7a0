#pragma once

#include <array>
#include <functional>
#include <optional>
#include <ranges>
#include <vector>

#include "rules/core/EncounterModel.h"

// How effects find their targets. A pick draws from the run's generator, and not at all when nothing qualifies.

namespace Trovane {

using InvaderTest = std::function<bool(const EntityModel&)>;
using ArtifactTest = std::function<bool(const ArtifactModel&)>;

/// Row by row from the bottom, then those set aside.
std::vector<EntityID> InvadersWhere(const EncounterModel& model, const InvaderTest& test);
std::optional<EntityID> PickInvader(EncounterModel& model, const InvaderTest& test);

/// Walks whoever stands on the cells. Each cell is looked at only when the walk reaches it, so the board may change
/// on the way.
template <std::ranges::viewable_range Cells>
auto InvadersOn(const GridModel& grid, Cells&& cells) {
  return std::forward<Cells>(cells) | std::views::filter([&grid](Coord cell) { return !grid.IsCoordEmpty(cell); }) |
         std::views::transform([&grid](Coord cell) { return grid.GetEntityAtCoord(cell); });
}

/// From the left.
std::array<Coord, ColumnCount> BottomRow();
/// The cells from the invader to the edge of the board, nearest first.
std::vector<Coord> LineOfSight(const GridModel& grid, EntityID invader, Direction direction);
bool IsVacantTile(const GridModel& grid, Coord cell);

/// From the left, without the empty slots.
std::vector<ArtifactID> ColumnArtifactsWhere(const EncounterModel& model, const ArtifactTest& test);

}  // namespace Trovane
