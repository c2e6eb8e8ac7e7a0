/*
 * Changes the cells themselves: builds tiles, lays and clears clouds, and carries out the pilot's
 * strikes. Tile status goes through one helper that updates the grid and then redraws the cell. A
 * strike tests for a cloud first, then an invader, then its shield, and hands the resulting damage
 * to another task.
 */
#include "rules/effects/TileTasks.h"

#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/engine/ControlFlowTasks.h"
#include "rules/panels/PilotPanel.h"

namespace Trovane {
namespace {

void SetTileStatus(const ATask& task, Coord cell, TileStatus status) {
  // Cells off the grid are passed over, so a caller can hand in a whole pattern that overlaps the
  // edge.
  if (!task.Grid().IsCoordInGridRange(cell)) return;
  task.Grid().AddTileStatusAtCoord(status, cell);
  task.Board().ResetTileEffect(cell);
}

}  // namespace

BuildTileTask::BuildTileTask(Arg coord, bool withRandomStart)
    : Task({{ArgKey::Coord, std::move(coord)}}), _withRandomStart(withRandomStart) {}

Routine BuildTileTask::Execute() {
  const auto cell = GetArg<Coord>(ArgKey::Coord);
  Grid().SetCoordBuilt(cell, true);
  // Not in a preview: a raised tile is no mark that the end of the preview takes back, and would stand on the board.
  Board().BuildTile(cell, _withRandomStart);
  return {};
}

Routine BuildRandomTileTask::Execute() {
  const auto cells = Grid().GetBuildableCoords(Model());
  // With nowhere to build, this raises the same trigger as a spawn that finds no room.
  if (cells.empty()) return RunTriggerEffects(Trigger::OverflowGrid);
  return Run<BuildTileTask>(PickRandom(cells, Rng()));
}

StrikeTileEffectTask::StrikeTileEffectTask(Arg coord) : Task({{ArgKey::Coord, std::move(coord)}}) {}

Routine StrikeTileEffectTask::Execute() {
  const auto cell = GetArg<Coord>(ArgKey::Coord);
  if (!Grid().IsCoordInGridRange(cell)) co_return;
  PreviewBoard().EnableTargetTile(cell);

  const bool isClouded = Grid().TryGetTileStatusAtCoord(cell) == TileStatus::Cloud;
  // The cloud is used up in place of the invader, which is neither damaged nor stripped of its
  // shield. The earlier `isClouded` is what counts below, as the status has been cleared by then.
  if (isClouded) co_await Run<RemoveCloudTask>(cell);
  const auto victim = Grid().TryGetEntityAtCoord(cell);
  if (isClouded || !victim) {
    Board().StartStrikeTile(cell, /*hasAfterEffect=*/false);
    co_return;
  }

  // Set only when an invader is really hit, so `EntityID` stays unset for a clouded or empty cell.
  SetArg(ArgKey::EntityID, *victim);
  const bool isFatal = !Model().GetEntity(*victim).IsShielded;
  Board().StrikeEntity(*victim);
  Board().StartStrikeTile(cell, /*hasAfterEffect=*/isFatal);
  if (IsNormalModeView()) co_await Wait(0.1F);

  // The outcome is settled here from the shield as it stands now: a shielded invader loses only
  // its shield. It is not decided again when queued damage runs.
  const TaskPtr damage = isFatal ? Make<DestroyEntityTask>(*victim) : Make<EntityShieldTask>(*victim, false);
  // With a task queue at the bottom of the stack, the damage joins its end; otherwise it is
  // processed at once.
  if (auto* queue = Engine().Stack().TryGetBottom<TaskQueueTask>()) {
    queue->TasksToPerform.push_back(damage);
  } else {
    co_await Engine().ProcessTask(damage);
  }
}

// The pilot has the one danger die, the only one ever rolled, so a strike at most.
Routine ArtilleryStrikeTask::Execute() {
  // Die values count from 1 and columns from 0, so a 3 strikes column 2 of the bottom row.
  if (const Dice& die = Controller().Pilot().DangerDice(); die.IsActive()) {
    co_await Run<StrikeTileEffectTask>(Coord{die.Value() - 1, 0});
  }
  // Rolled after the strike, which must use the old value, and rolled even if the die was
  // inactive.
  co_await Run<RollPilotDiceTask>();
}

RemoveCloudTask::RemoveCloudTask(Arg coord) : Task({{ArgKey::Coord, std::move(coord)}}) {}

Routine RemoveCloudTask::Execute() {
  // Writes `None` whatever the status was; the strike checks for a cloud before it calls this.
  SetTileStatus(*this, GetArg<Coord>(ArgKey::Coord), TileStatus::None);
  return {};
}

AirshipCloudsTask::AirshipCloudsTask(Arg coord) : Task({{ArgKey::Coord, std::move(coord)}}) {}

Routine AirshipCloudsTask::Execute() {
  for (const Coord cell : Coord::GetRocketCoords(GetArg<Coord>(ArgKey::Coord))) {
    SetTileStatus(*this, cell, TileStatus::Cloud);
  }
  return {};
}

}  // namespace Trovane
