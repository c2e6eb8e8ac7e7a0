#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "base/Enum.h"
#include "rules/core/BiDictionary.h"
#include "rules/core/CellMap.h"
#include "rules/core/CloneableDict.h"
#include "rules/core/Coord.h"
#include "rules/core/Ids.h"

namespace Trovane {

class EncounterModel;

TROVANE_ENUM(TileStatus, None = 0, Cloud)

/// A cell as an item that tasks can target. What lies on it is the grid's to know.
struct TileModel {
  Coord ID;
};

/// The board: who stands where, which cells are built and which are clouded.
/// Lists of cells run column by column from the left, and upwards within a column.
class GridModel {
 public:
  /// Where an invader that has been set aside is said to be.
  static constexpr Coord OffGridCoord{-1, -1};
  /// Where an invader that is neither on the board nor set aside is said to be.
  static constexpr Coord NoCoord{-3, -3};
  static constexpr int NoLimit = std::numeric_limits<int>::max();

  /// Each board keeps its own shape, which the run's commander decides when the run is made (`RunChoice::GridShape`),
  /// so a copy of a run, or a run read back from a save, knows it without asking anything outside the run.
  explicit GridModel(Coord shape);

  /// Columns and rows.
  Coord GridShape() const { return _shape; }

  // These throw, leaving the board as it was, when the cell is taken or the invader is not where it should be.
  // Staying inside the board is up to the caller.
  void AddEntityAtCoord(EntityID entity, Coord coord);
  void MoveEntityToCoord(EntityID entity, Coord coord);
  /// Remembers the cell on which the invader first died, unless it had been set aside.
  void RemoveEntity(EntityID entity);
  /// Sets the invader aside, alive, until it is placed again.
  void SetEntityCoordOffGrid(EntityID entity);

  bool IsCoordInGridRange(Coord coord) const;
  bool IsCoordEmpty(Coord coord) const { return !EntityCoordMap.Reverse().ContainsKey(coord); }
  bool IsEntityOnGrid(EntityID entity) const { return EntityCoordMap.ContainsKey(entity); }
  /// Throws on an empty cell.
  EntityID GetEntityAtCoord(Coord coord) const { return EntityCoordMap.Reverse().At(coord); }
  std::optional<EntityID> TryGetEntityAtCoord(Coord coord) const;
  Coord GetEntityCoord(EntityID entity, bool includeDeathCoord) const;

  bool HasTileStatusAtCoord(Coord coord) const { return TileStatusMap.ContainsKey(coord); }
  TileStatus GetTileStatusAtCoord(Coord coord) const { return TileStatusMap.At(coord); }
  std::optional<TileStatus> TryGetTileStatusAtCoord(Coord coord) const;
  void AddTileStatusAtCoord(TileStatus status, Coord coord) { TileStatusMap.Set(coord, status); }

  bool IsCoordBuilt(Coord coord) const;
  void SetCoordBuilt(Coord coord, bool isBuilt);
  /// Columns are built from the bottom up, and a cramped grid bars the two outer ones.
  bool IsBuildableCoord(Coord coord, const EncounterModel& encounter) const;
  /// An invader needs an empty built cell, and rests on the bottom row or on another invader.
  bool IsSpawnableCoord(Coord coord) const;

  std::vector<Coord> GetAllCoords() const;
  /// The same cells in the same order, made one at a time for whoever only looks through them.
  auto AllCells() const {
    return std::views::iota(0, _shape.x * _shape.y) |
           std::views::transform([rows = _shape.y](int index) { return Coord{index / rows, index % rows}; });
  }
  std::vector<Coord> GetEmptyCoords() const;
  std::vector<Coord> GetSpawnableCoords() const;
  std::vector<Coord> GetBuildableCoords(const EncounterModel& encounter) const;
  /// An invader can move to wherever one could spawn on the board, no matter where it stands: the list of such cells is
  /// `GetSpawnableCoords`.
  bool IsMoveableCoord(Coord coord) const { return IsCoordInGridRange(coord) && IsSpawnableCoord(coord); }
  /// The column that a die showing `value` lands in, from the bottom, made one cell at a time. It keeps the board's
  /// height of the moment it was asked for, and is empty for a face that has no column, rather than holding cells off
  /// the board that every caller would have to skip.
  auto GetCoordsInValueColumn(int value) const {
    const int column = value - 1;
    const int rows = column >= 0 && column < _shape.x ? _shape.y : 0;
    return std::views::iota(0, rows) | std::views::transform([column](int y) { return Coord{column, y}; });
  }
  /// At most `distance` cells, nearest first, up to the edge of the board.
  std::vector<Coord> GetCoordsInDirection(Coord source, Direction direction, int distance, bool inclusive) const;

  /// Nearest first, without whoever stands on `source`.
  std::vector<EntityID> GetEntitiesInDirection(Direction direction, Coord source) const;
  /// Row by row from the bottom, each from the left.
  std::vector<EntityID> GetEntitiesOnGrid() const;
  /// Calls `visit` with each of `GetEntitiesOnGrid`, in order, for whoever only looks through them. The board must stay
  /// as it is meanwhile.
  template <class Visit>
  void VisitEntitiesOnGrid(Visit visit) const;
  /// Those on the board, then those set aside. Nothing wants them in the map's own order, so there is no unsorted form.
  std::vector<EntityID> GetAllEntities() const;
  /// As above, with the dead sorted in by the cell they died on.
  std::vector<EntityID> GetAllEntitiesIncludingDead() const;
  /// `GetAllEntities`, each with what `GetEntityCoord` gives for it now.
  std::vector<std::pair<EntityID, Coord>> GetAllPlacements() const;

  void Serialize(Archive& archive);

  BiDictionary<EntityID, Coord, CellMap<EntityID>> EntityCoordMap;
  std::vector<EntityID> OffGridEntities;
  CloneableDict<EntityID, Coord> DeadEntityCoordMap;
  CloneableDict<Coord, TileStatus> TileStatusMap;
  std::vector<Coord> BuiltCoords;

 private:
  bool IsOffGrid(EntityID entity) const;
  /// Those on the board, row by row from the bottom and each from the left, with room reserved for `room` more.
  std::vector<EntityID> EntitiesRowByRow(std::size_t room) const;

  Coord _shape;
};

template <class Visit>
void GridModel::VisitEntitiesOnGrid(Visit visit) const {
  // Placing invaders inside the board is up to the callers; should one stand outside it, the sorted list finds it.
  const auto isInside = [this](const auto& placement) { return IsCoordInGridRange(placement.second); };
  if (!std::ranges::all_of(EntityCoordMap, isInside)) {
    for (const EntityID entity : EntitiesRowByRow(0)) visit(entity);
    return;
  }
  // No two invaders share a cell, so a walk over the cells in that order needs no sort. It ends at the last of them.
  std::size_t unseen = EntityCoordMap.size();
  for (int y = 0; y < _shape.y && unseen > 0; ++y) {
    for (int x = 0; x < _shape.x; ++x) {
      if (const EntityID* entity = EntityCoordMap.Reverse().Find({x, y})) {
        --unseen;
        visit(*entity);
      }
    }
  }
}

}  // namespace Trovane
