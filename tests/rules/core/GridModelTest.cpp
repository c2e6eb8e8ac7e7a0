/*
 * Tests the board's record of who stands where, which cells are built and who has died. The grid
 * works on IDs alone, so these invaders are never added to the encounter as models. Each invader
 * has at most one place, which is a cell or the off-grid mark, and each cell at most one invader.
 * Lists come out in a fixed order, bottom row first and left to right, which the tests compare
 * exactly.
 */
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rules/core/EncounterModel.h"
#include "rules/core/GridModel.h"

namespace Trovane {
namespace {

using Coords = std::vector<Coord>;
using Placements = std::vector<std::pair<EntityID, Coord>>;

// Two of one kind that differ in number, and a third of another kind.
constexpr EntityID Ann{EntityName::Migo, 0};
constexpr EntityID Bob{EntityName::Migo, 1};
constexpr EntityID Cy{EntityName::Blob, 2};

class GridModelTest : public testing::Test {
 protected:
  EncounterModel _encounter;
  // Refers to the encounter's own grid, so modifiers set on the encounter and cells changed here
  // belong to the same run.
  GridModel& _grid = _encounter.GridModel;
};

TEST_F(GridModelTest, AMoveVacatesTheOldCellAndAFailedOneChangesNothing) {
  _grid.AddEntityAtCoord(Ann, {1, 0});
  _grid.MoveEntityToCoord(Ann, {2, 0});
  EXPECT_TRUE(_grid.IsCoordEmpty({1, 0}));

  // Moving onto its own cell counts as moving onto an occupied one. After all five refusals Ann
  // must still be the only invader, and in the same cell.
  EXPECT_THROW(_grid.MoveEntityToCoord(Ann, {2, 0}), std::logic_error);
  EXPECT_THROW(_grid.AddEntityAtCoord(Ann, {3, 0}), std::logic_error);
  EXPECT_THROW(_grid.AddEntityAtCoord(Bob, {2, 0}), std::logic_error);
  EXPECT_THROW(_grid.RemoveEntity(Bob), std::logic_error);
  EXPECT_THROW(_grid.SetEntityCoordOffGrid(Bob), std::logic_error);
  EXPECT_EQ(_grid.GetAllEntities(), std::vector{Ann});
  EXPECT_EQ(_grid.GetEntityAtCoord({2, 0}), Ann);
}

TEST_F(GridModelTest, OnlyTheFirstDeathOnTheBoardIsRemembered) {
  for (const Coord coord : Coords{{1, 0}, {4, 0}}) {
    _grid.AddEntityAtCoord(Ann, coord);
    _grid.RemoveEntity(Ann);
  }
  // The flag asks for the place of death as well. Ann died at {1, 0} and then at {4, 0}, and the
  // first is kept.
  EXPECT_EQ(_grid.GetEntityCoord(Ann, true), (Coord{1, 0}));
  EXPECT_EQ(_grid.GetEntityCoord(Ann, false), GridModel::NoCoord);

  _grid.AddEntityAtCoord(Bob, {1, 0});
  // Bob leaves the board before he is removed, so no place of death is recorded, although he once
  // stood on {1, 0}.
  _grid.SetEntityCoordOffGrid(Bob);
  EXPECT_EQ(_grid.GetEntityCoord(Bob, true), GridModel::OffGridCoord);
  _grid.RemoveEntity(Bob);
  EXPECT_EQ(_grid.GetEntityCoord(Bob, true), GridModel::NoCoord);
}

TEST_F(GridModelTest, InvadersAreListedRowByRowAndThenThoseSetAside) {
  _grid.AddEntityAtCoord(Cy, {0, 0});
  _grid.AddEntityAtCoord(Ann, {0, 1});
  _grid.AddEntityAtCoord(Bob, {4, 0});
  _grid.SetEntityCoordOffGrid(Cy);
  // Row comes before column, so {4, 0} is listed ahead of {0, 1}.
  EXPECT_EQ(_grid.GetEntitiesOnGrid(), (std::vector{Bob, Ann}));
  EXPECT_EQ(_grid.GetAllEntities(), (std::vector{Bob, Ann, Cy}));
  EXPECT_EQ(_grid.GetAllPlacements(), (Placements{{Bob, {4, 0}}, {Ann, {0, 1}}, {Cy, GridModel::OffGridCoord}}));

  // A move also brings back an invader that was set aside. Cy then dies at {5, 0} and is listed by
  // that cell. Bob dies and returns to {4, 0}, and must appear once, not twice.
  _grid.MoveEntityToCoord(Cy, {5, 0});
  _grid.RemoveEntity(Cy);
  _grid.RemoveEntity(Bob);
  _grid.AddEntityAtCoord(Bob, {4, 0});
  EXPECT_EQ(_grid.GetAllEntitiesIncludingDead(), (std::vector{Bob, Cy, Ann}));
}

// The board finds who stands on its own cells by position; one placed outside them must be found all the same.
TEST_F(GridModelTest, AnInvaderOutsideTheBoardIsFoundAndListedInItsPlace) {
  _grid.AddEntityAtCoord(Ann, {ColumnCount + 1, 0});
  _grid.AddEntityAtCoord(Bob, {0, 5});
  _grid.AddEntityAtCoord(Cy, {1, 0});
  EXPECT_THROW(_grid.AddEntityAtCoord(Cy, {ColumnCount + 1, 0}), std::logic_error);

  // Looking things up in a copy shows that those outside the cells are copied too, and still
  // sorted by row and then column.
  const GridModel copy = _grid;
  EXPECT_EQ(copy.GetEntityAtCoord({ColumnCount + 1, 0}), Ann);
  EXPECT_EQ(copy.TryGetEntityAtCoord({0, 5}), Bob);
  EXPECT_EQ(copy.GetEntitiesOnGrid(), (std::vector{Cy, Ann, Bob}));
  EXPECT_EQ(copy.GetAllPlacements(), (Placements{{Cy, {1, 0}}, {Ann, {ColumnCount + 1, 0}}, {Bob, {0, 5}}}));

  _grid.MoveEntityToCoord(Ann, {3, 0});
  _grid.RemoveEntity(Bob);
  EXPECT_TRUE(_grid.IsCoordEmpty({ColumnCount + 1, 0}));
  EXPECT_TRUE(_grid.IsCoordEmpty({0, 5}));
  EXPECT_EQ(_grid.GetEntitiesOnGrid(), (std::vector{Cy, Ann}));
}

// Only the lowest unbuilt cell of a column can be built, so two built cells in column 2 leave {2,
// 2}. The cramped modifier takes away the outermost columns, 0 and 5. Spawning uses the lowest
// built cell that is empty: {2, 0}, then {2, 1} once Ann stands below, and none when that cell is
// no longer built.
TEST_F(GridModelTest, ColumnsAreBuiltAndFilledFromTheBottom) {
  _grid.SetCoordBuilt({2, 0}, true);
  _grid.SetCoordBuilt({2, 1}, true);
  EXPECT_EQ(_grid.GetBuildableCoords(_encounter), (Coords{{0, 0}, {1, 0}, {2, 2}, {3, 0}, {4, 0}, {5, 0}}));
  _encounter.CurrentRunMods.push_back(RunModName::CrampedGridMod);
  EXPECT_EQ(_grid.GetBuildableCoords(_encounter), (Coords{{1, 0}, {2, 2}, {3, 0}, {4, 0}}));

  EXPECT_EQ(_grid.GetSpawnableCoords(), (Coords{{2, 0}}));
  _grid.AddEntityAtCoord(Ann, {2, 0});
  EXPECT_EQ(_grid.GetSpawnableCoords(), (Coords{{2, 1}}));
  _grid.SetCoordBuilt({2, 1}, false);
  EXPECT_EQ(_grid.GetSpawnableCoords(), Coords{});
}

TEST_F(GridModelTest, LinesStopAtTheirLengthOrTheEdge) {
  // The starting cell, when included, uses up one of the length, so 2 gives two cells in all.
  EXPECT_EQ(_grid.GetCoordsInDirection({0, 0}, Direction::E, 2, true), (Coords{{0, 0}, {1, 0}}));
  EXPECT_EQ(_grid.GetCoordsInDirection({0, 0}, Direction::NE, 9, false), (Coords{{1, 1}, {2, 2}}));
  EXPECT_EQ(_grid.GetCoordsInDirection({5, 0}, Direction::E, 2, false), Coords{});
  EXPECT_EQ(_grid.GetCoordsInDirection({0, 0}, Direction::E, 0, true), Coords{});
  // Copies the returned cells into a vector for comparison. Die faces count from 1, so face 6 is
  // column index 5, and faces 0 and 7 give nothing.
  const auto column = [&](int face) {
    const auto cells = _grid.GetCoordsInValueColumn(face);
    return Coords(cells.begin(), cells.end());
  };
  EXPECT_EQ(column(6), (Coords{{5, 0}, {5, 1}, {5, 2}}));
  EXPECT_EQ(column(0), Coords{});
  EXPECT_EQ(column(7), Coords{});

  _grid.AddEntityAtCoord(Ann, {0, 0});
  _grid.AddEntityAtCoord(Bob, {2, 0});
  _grid.AddEntityAtCoord(Cy, {5, 0});
  // Nearest first, and without Cy, who stands on the starting cell.
  EXPECT_EQ(_grid.GetEntitiesInDirection(Direction::W, {5, 0}), (std::vector{Bob, Ann}));
}

}  // namespace
}  // namespace Trovane
