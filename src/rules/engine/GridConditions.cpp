/*
 * Tests cells and columns of the board for rule conditions. Operands are converted to a cell or a
 * column position, and the grid then answers. Positions count from 1 and cells from 0, so position
 * 3 has its bottom cell at x 2, y 0; `GetCoordsInValueColumn` takes the position as it is, while a
 * cell built by hand needs the 1 taken off.
 */
#include "rules/engine/GridConditions.h"

#include <algorithm>

#include "rules/engine/Operands.h"

namespace Trovane {
namespace {

// Counts the occupied cells of a column, wherever in it they are. `position` counts from 1.
auto CountInColumn(const GridModel& grid, int position) {
  return std::ranges::count_if(grid.GetCoordsInValueColumn(position),
                               [&](Coord cell) { return !grid.IsCoordEmpty(cell); });
}

}  // namespace

bool AreCoordsAdjacentCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [first, second] = GetOperands();
  // Converted in a statement of its own, so the first operand is evaluated before the second. As
  // two arguments of one call their order would be unspecified.
  const auto from = first.ConvertValue<Coord>(engine);
  return Coord::AreAdjacent(from, second.ConvertValue<Coord>(engine));
}

bool IsBuildableCoordCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [coord] = GetOperands();
  return GridOf(engine).IsBuildableCoord(coord.ConvertValue<Coord>(engine), engine.Model());
}

bool IsCoordEmptyCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [coord] = GetOperands();
  return GridOf(engine).IsCoordEmpty(coord.ConvertValue<Coord>(engine));
}

bool IsSpawnableCoordCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [coord] = GetOperands();
  return GridOf(engine).IsSpawnableCoord(coord.ConvertValue<Coord>(engine));
}

bool IsMoveableCoordCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [from, to] = GetOperands();
  // The result is dropped, but the conversion must stay: it is what refuses a starting point that
  // is no cell.
  from.ConvertValue<Coord>(engine);
  return GridOf(engine).IsMoveableCoord(to.ConvertValue<Coord>(engine));
}

bool IsGridFullCondition::IsSatisfied(TaskEngine& engine) const { return GridOf(engine).GetSpawnableCoords().empty(); }

bool HasEntityInColumnCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [position] = GetOperands();
  return CountInColumn(GridOf(engine), position.ConvertValue<int>(engine)) > 0;
}

bool HasFirstEntityInColumnValue::IsSatisfied(TaskEngine& engine) const {
  const auto& [position] = GetOperands();
  // An invader higher up in the column does not count, unlike in `HasEntityInColumnCondition`.
  return !GridOf(engine).IsCoordEmpty({position.ConvertValue<int>(engine) - 1, 0});
}

bool IsOnlyInvaderInColumnCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [position] = GetOperands();
  const int column = position.ConvertValue<int>(engine);
  // Both tests are needed. A lone invader in the second row passes the count but leaves the bottom
  // cell empty, and two stacked invaders fill the bottom cell but give a count of 2.
  return CountInColumn(GridOf(engine), column) == 1 && !GridOf(engine).IsCoordEmpty({column - 1, 0});
}

}  // namespace Trovane
