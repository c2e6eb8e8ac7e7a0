#include "rules/effects/MovementTasks.h"

#include <algorithm>

#include "rules/effects/BlockingTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/encounter/EncounterTask.h"

namespace Trovane {
namespace {

constexpr float SlowMoveDuration = 10;
/// Enough for the tallest board.
constexpr int MaxFall = 3;
constexpr double FallDelay = 0.1;

bool IsVacant(const GridModel& grid, Coord cell) { return grid.IsCoordInGridRange(cell) && grid.IsCoordEmpty(cell); }

bool IsAlive(const GridModel& grid, EntityID id) {
  return grid.IsEntityOnGrid(id) || std::ranges::count(grid.OffGridEntities, id) > 0;
}

}  // namespace

MoveEntityTask::MoveEntityTask(Arg entityID, Arg coord, bool isJumpVisual, bool isSlow, bool isNoTrigger)
    : Task({{ArgKey::EntityID, std::move(entityID)}, {ArgKey::Coord, std::move(coord)}}),
      _isJumpVisual(isJumpVisual),
      _isSlow(isSlow),
      _isNoTrigger(isNoTrigger) {}

Routine MoveEntityTask::Execute() {
  const auto id = GetArg<EntityID>(ArgKey::EntityID);
  const auto cell = GetArg<Coord>(ArgKey::Coord);
  if (!IsVacant(Grid(), cell) || !IsAlive(Grid(), id)) co_return;
  SetArg(ArgKey::SourceCoord, Grid().GetEntityCoord(id, true));
  Grid().MoveEntityToCoord(id, cell);

  if (_isJumpVisual) {
    co_await Board().MoveJumpEntity(id, cell);
  } else {
    co_await Board().MoveEntity(id, cell, _isSlow ? SlowMoveDuration : 1);
  }
  if (IsNormalModeView()) Controller().Preview().ResetAllPreviews(false);
  Board().UpdateDicePreview();
  Hud().UpdateDetails();

  if (!_isNoTrigger) co_await RunTriggerEffects(Trigger::MoveEntityTrigger);
  co_await ReblockInvaders(*this);
}

SwapTask::SwapTask(Arg coord, Arg coord2)
    : Task({{ArgKey::Coord, std::move(coord)}, {ArgKey::Coord2, std::move(coord2)}}) {}

Routine SwapTask::Execute() {
  const auto firstCell = GetArg<Coord>(ArgKey::Coord);
  const auto secondCell = GetArg<Coord>(ArgKey::Coord2);
  const auto first = Grid().TryGetEntityAtCoord(firstCell);
  const auto second = Grid().TryGetEntityAtCoord(secondCell);
  if (!first || !second) co_return;

  const auto moveQuietly = [this](EntityID id, Coord cell) {
    return Run<MoveEntityTask>(id, cell, /*isJumpVisual=*/false, /*isSlow=*/false, /*isNoTrigger=*/true);
  };
  Grid().SetEntityCoordOffGrid(*second);
  co_await moveQuietly(*first, secondCell);
  co_await moveQuietly(*second, firstCell);
  co_await RunTriggerEffects(Trigger::MoveEntityTrigger);
  co_await RunTriggerEffects(Trigger::MoveEntityTrigger);
}

Routine UpdateInvaderPositionsTask::Execute() {
  // Nothing moves before the first fall, so a board on which no invader stands over an empty cell stays as it is. That
  // is the common case, and it needs no list of the invaders. One set aside is never over a cell of the board.
  const auto canFall = [&](const auto& placement) { return IsVacant(Grid(), placement.second - Coord{0, 1}); };
  if (std::ranges::none_of(Grid().EntityCoordMap, canFall)) co_return;

  // Until the first fall every invader stands where the list found it; after one, each cell is looked up afresh.
  bool hasFallen = false;
  for (const auto& [id, listedAt] : Grid().GetAllPlacements()) {
    for (int step = 0; step < MaxFall; ++step) {
      const Coord below = (hasFallen ? Grid().GetEntityCoord(id, true) : listedAt) - Coord{0, 1};
      if (!IsVacant(Grid(), below)) break;
      hasFallen = true;
      co_await WaitForSeconds(FallDelay);
      co_await Run<MoveEntityTask>(id, below, /*isJumpVisual=*/false, /*isSlow=*/true);
    }
  }
}

SpawnInRandomEmptyTileTask::SpawnInRandomEmptyTileTask(Arg entityName, Arg sourceCoord, Arg addedValue)
    : Task({{ArgKey::EntityName, std::move(entityName)},
            {ArgKey::SourceCoord, std::move(sourceCoord)},
            {ArgKey::Value, addedValue.IsNull() ? Arg(0) : std::move(addedValue)}}) {}

Routine SpawnInRandomEmptyTileTask::Execute() {
  const auto name = GetArg<EntityName>(ArgKey::EntityName);
  const auto source = TryGetArg<Coord>(ArgKey::SourceCoord);
  const BigValue addedValue = GetAmount(ArgKey::Value);

  const auto cells = Randomize(Grid().GetSpawnableCoords(), Rng());
  if (cells.empty()) {
    // The player hears and sees that the invader found no room, which would otherwise pass without a sign.
    Board().ShowNoRoom();
    return RunTriggerEffects(Trigger::OverflowGrid);
  }
  const Coord cell = cells.front() == source && cells.size() > 1 ? cells[1] : cells.front();
  return Run<CreateEntityTask>(name, cell, source, addedValue);
}

MoveToRandomEmptyTileTask::MoveToRandomEmptyTileTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}

Routine MoveToRandomEmptyTileTask::Execute() {
  const auto id = GetArg<EntityID>(ArgKey::ModelID);
  const int column = Grid().GetEntityCoord(id, true).x;
  for (const Coord cell : Randomize(Grid().GetSpawnableCoords(), Rng())) {
    if (cell.x != column) return Run<MoveEntityTask>(id, cell);
  }
  return {};
}

}  // namespace Trovane
