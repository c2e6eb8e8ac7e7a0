/*
 * Tracks where the invaders of a run stand and which cells are free for building, spawning or
 * moving. A living invader is either in the two-way cell map or in the list of those set aside;
 * the methods that place, set aside and remove invaders keep it out of both at once, and check
 * before they change anything. Removal from a cell leaves a record in the death map, which
 * position lookups read only on request. Lists of cells go column by column, but lists of invaders
 * go row by row.
 */
#include "rules/core/GridModel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/Archive.h"
#include "rules/core/EncounterModel.h"

namespace Trovane {
namespace {

using Placement = std::pair<EntityID, Coord>;

/// The board's cells that `keep` accepts, column by column from the left and upwards within a column.
template <class Predicate>
std::vector<Coord> CellsWhere(Coord shape, Predicate keep) {
  std::vector<Coord> coords;
  coords.reserve(static_cast<std::size_t>(shape.x * shape.y));
  for (int x = 0; x < shape.x; ++x) {
    for (int y = 0; y < shape.y; ++y) {
      if (keep(Coord{x, y})) coords.push_back({x, y});
    }
  }
  return coords;
}

std::vector<Placement> PlacementsOn(const GridModel& grid) {
  return {grid.EntityCoordMap.begin(), grid.EntityCoordMap.end()};
}

std::vector<EntityID> RowByRow(std::vector<Placement> placements) {
  // The key puts the row before the column, so (2, 0) comes ahead of (0, 1). The sort is stable
  // because cells can repeat once the dead are included: the one put in first stays first.
  std::ranges::stable_sort(placements, {}, [](const Placement& at) { return std::pair(at.second.y, at.second.x); });
  std::vector<EntityID> entities(placements.size());
  std::ranges::transform(placements, entities.begin(), &Placement::first);
  return entities;
}

[[noreturn]] void ThrowNotOnGrid(EntityID entity) { throw std::logic_error(entity.ToString() + " not on grid"); }

}  // namespace

GridModel::GridModel(Coord shape) : _shape(shape) {
  // Each cell of the board starts with an entry, so a lookup there finds `TileStatus::None` rather
  // than nothing.
  for (const Coord coord : GetAllCoords()) TileStatusMap.Add(coord, TileStatus::None);
}

void GridModel::AddEntityAtCoord(EntityID entity, Coord coord) {
  // Only the cell map is asked, so an invader that was set aside passes and is brought back by the
  // move.
  if (IsEntityOnGrid(entity)) throw std::logic_error(entity.ToString() + " already on grid");
  MoveEntityToCoord(entity, coord);
}

void GridModel::MoveEntityToCoord(EntityID entity, Coord coord) {
  // The cell that the invader already holds counts as taken too, so a move to its own cell throws.
  if (!IsCoordEmpty(coord)) throw std::logic_error("Target coord " + coord.ToString() + " is invalid");
  // Does nothing for an invader already on the board; for one set aside, it keeps it from being
  // listed in both places.
  std::erase(OffGridEntities, entity);
  EntityCoordMap.Set(entity, coord);
}

void GridModel::RemoveEntity(EntityID entity) {
  if (std::erase(OffGridEntities, entity) > 0) return;
  if (!IsEntityOnGrid(entity)) ThrowNotOnGrid(entity);
  // An invader that dies on (1, 0), is placed again and dies on (2, 0) stays recorded at (1, 0).
  // The cell must be read before the next line removes it.
  if (!DeadEntityCoordMap.ContainsKey(entity)) DeadEntityCoordMap.Add(entity, EntityCoordMap.At(entity));
  EntityCoordMap.Remove(entity);
}

void GridModel::SetEntityCoordOffGrid(EntityID entity) {
  if (!EntityCoordMap.Remove(entity)) ThrowNotOnGrid(entity);
  OffGridEntities.push_back(entity);
}

bool GridModel::IsCoordInGridRange(Coord coord) const {
  return coord.x >= 0 && coord.x < _shape.x && coord.y >= 0 && coord.y < _shape.y;
}

std::optional<EntityID> GridModel::TryGetEntityAtCoord(Coord coord) const {
  const EntityID* entity = EntityCoordMap.Reverse().Find(coord);
  return entity ? std::optional(*entity) : std::nullopt;
}

// The present comes before the past: a cell on the board wins, then being set aside, and the death
// cell is used only if asked for. An invader placed again is therefore never reported at its old
// death cell.
Coord GridModel::GetEntityCoord(EntityID entity, bool includeDeathCoord) const {
  if (const Coord* coord = EntityCoordMap.Find(entity)) return *coord;
  if (IsOffGrid(entity)) return OffGridCoord;
  const Coord* deathCoord = includeDeathCoord ? DeadEntityCoordMap.Find(entity) : nullptr;
  return deathCoord ? *deathCoord : NoCoord;
}

// Nothing means that the cell has no entry, which differs from an entry of `TileStatus::None`.
std::optional<TileStatus> GridModel::TryGetTileStatusAtCoord(Coord coord) const {
  const TileStatus* status = TileStatusMap.Find(coord);
  return status ? std::optional(*status) : std::nullopt;
}

bool GridModel::IsCoordBuilt(Coord coord) const { return std::ranges::find(BuiltCoords, coord) != BuiltCoords.end(); }

// Building a built cell again adds no second entry, and clearing an unbuilt one changes nothing.
void GridModel::SetCoordBuilt(Coord coord, bool isBuilt) {
  if (!isBuilt) {
    std::erase(BuiltCoords, coord);
  } else if (!IsCoordBuilt(coord)) {
    BuiltCoords.push_back(coord);
  }
}

bool GridModel::IsBuildableCoord(Coord coord, const EncounterModel& encounter) const {
  const Coord below{coord.x, coord.y - 1};
  // With only (2, 0) built in its column, (2, 1) passes and (2, 2) does not. Row 0 needs no
  // support, since the cell below it is off the board.
  if (IsCoordBuilt(coord) || (IsCoordInGridRange(below) && !IsCoordBuilt(below))) return false;
  const bool isOuterColumn = coord.x == 0 || coord.x == ColumnCount - 1;
  return !(isOuterColumn && encounter.HasRunMod(RunModName::CrampedGridMod));
}

bool GridModel::IsSpawnableCoord(Coord coord) const {
  // A fully built column with a gap can offer two cells: with rows 0 and 2 held, both row 1 and
  // row 3 pass.
  return IsCoordEmpty(coord) && IsCoordBuilt(coord) && (coord.y == 0 || !IsCoordEmpty({coord.x, coord.y - 1}));
}

std::vector<Coord> GridModel::GetAllCoords() const {
  std::vector<Coord> coords;
  coords.reserve(static_cast<std::size_t>(_shape.x * _shape.y));
  for (int x = 0; x < _shape.x; ++x) {
    for (int y = 0; y < _shape.y; ++y) coords.push_back({x, y});
  }
  return coords;
}

std::vector<Coord> GridModel::GetEmptyCoords() const {
  return CellsWhere(_shape, [&](Coord coord) { return IsCoordEmpty(coord); });
}

std::vector<Coord> GridModel::GetSpawnableCoords() const {
  return CellsWhere(_shape, [&](Coord coord) { return IsSpawnableCoord(coord); });
}

std::vector<Coord> GridModel::GetBuildableCoords(const EncounterModel& encounter) const {
  return CellsWhere(_shape, [&](Coord coord) { return IsBuildableCoord(coord, encounter); });
}

// `distance` counts the cells returned, the source among them when `inclusive`: a distance of 3
// then gives the source and two beyond it. Zero or less gives an empty list, as does an inclusive
// source off the board.
std::vector<Coord> GridModel::GetCoordsInDirection(Coord source, Direction direction, int distance,
                                                   bool inclusive) const {
  const Coord step = Coord::Unit(direction);
  std::vector<Coord> coords;
  for (Coord coord = inclusive ? source : source + step; std::ssize(coords) < distance && IsCoordInGridRange(coord);
       coord = coord + step) {
    coords.push_back(coord);
  }
  return coords;
}

std::vector<EntityID> GridModel::GetEntitiesInDirection(Direction direction, Coord source) const {
  std::vector<EntityID> entities;
  for (const Coord coord : GetCoordsInDirection(source, direction, NoLimit, false)) {
    // Empty cells are passed over and do not end the line.
    if (const auto entity = TryGetEntityAtCoord(coord)) entities.push_back(*entity);
  }
  return entities;
}

std::vector<EntityID> GridModel::GetEntitiesOnGrid() const { return EntitiesRowByRow(0); }

std::vector<EntityID> GridModel::GetAllEntities() const {
  auto entities = EntitiesRowByRow(OffGridEntities.size());
  entities.insert(entities.end(), OffGridEntities.begin(), OffGridEntities.end());
  return entities;
}

std::vector<EntityID> GridModel::GetAllEntitiesIncludingDead() const {
  auto placements = PlacementsOn(*this);
  for (const auto& [entity, deathCoord] : DeadEntityCoordMap) {
    if (TryGetEntityAtCoord(deathCoord) != entity) placements.emplace_back(entity, deathCoord);
  }
  // The living went in first, so one who now stands on a cell where another died is listed ahead
  // of the dead.
  auto entities = RowByRow(std::move(placements));
  entities.insert(entities.end(), OffGridEntities.begin(), OffGridEntities.end());
  return entities;
}

std::vector<std::pair<EntityID, Coord>> GridModel::GetAllPlacements() const {
  std::vector<std::pair<EntityID, Coord>> placements;
  placements.reserve(EntityCoordMap.size() + OffGridEntities.size());
  // The same walk as `EntitiesRowByRow`, which finds each invader's cell on the way.
  for (int y = 0; y < _shape.y && placements.size() < EntityCoordMap.size(); ++y) {
    for (int x = 0; x < _shape.x; ++x) {
      if (const auto entity = TryGetEntityAtCoord({x, y})) placements.emplace_back(*entity, Coord{x, y});
    }
  }
  // Too few were found, so somebody stands outside the board. The partial list is dropped and
  // rebuilt from the sorted one, or those inside would appear twice.
  if (placements.size() != EntityCoordMap.size()) {
    placements.clear();
    for (const EntityID entity : EntitiesRowByRow(0)) placements.emplace_back(entity, EntityCoordMap.At(entity));
  }
  for (const EntityID entity : OffGridEntities) placements.emplace_back(entity, OffGridCoord);
  return placements;
}

void GridModel::Serialize(Archive& archive) {
  // The shape is read back with the rest and replaces the one given to the constructor.
  archive(_shape.x, _shape.y, EntityCoordMap, OffGridEntities, DeadEntityCoordMap, TileStatusMap, BuiltCoords);
}

std::vector<EntityID> GridModel::EntitiesRowByRow(std::size_t room) const {
  std::vector<EntityID> entities;
  entities.reserve(EntityCoordMap.size() + room);
  // No two invaders share a cell, so a walk over the cells in that order needs no sort. It ends at the last of them.
  for (int y = 0; y < _shape.y && entities.size() < EntityCoordMap.size(); ++y) {
    for (int x = 0; x < _shape.x; ++x) {
      if (const auto entity = TryGetEntityAtCoord({x, y})) entities.push_back(*entity);
    }
  }
  // Placing invaders inside the board is up to the callers; should one stand outside it, the sort finds it.
  if (entities.size() != EntityCoordMap.size()) entities = RowByRow(PlacementsOn(*this));
  return entities;
}

bool GridModel::IsOffGrid(EntityID entity) const {
  return std::ranges::find(OffGridEntities, entity) != OffGridEntities.end();
}

}  // namespace Trovane
