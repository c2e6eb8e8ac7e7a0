/*
 * These tasks add, remove or move invaders and tiles, mostly by running smaller tasks for each
 * step so that their effects follow in turn. Where a step would change what a later one needs, the
 * invaders or cells are noted beforehand. Tasks that find no suitable cell, invader or tile end
 * without doing anything.
 */
#include "rules/effects/BoardUpheavalTasks.h"

#include "rules/core/Operation.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/Candidates.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/effects/MovementTasks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/ValueTasks.h"

namespace Trovane {
namespace {

Routine SpawnRandomInvader(const ATask& task, Rarity rarity) {
  const auto name = ContentGetter::GetRandomEntityOfRarity(task.Rng(), rarity);
  if (!name) return {};
  return task.Run<SpawnInRandomEmptyTileTask>(*name);
}

// `position` counts from 1 and the rows from 0 at the bottom, so the search starts in the top row
// and returns the first built tile, occupied or not.
std::optional<Coord> HighestBuiltTile(const GridModel& grid, int position) {
  for (Coord cell{position - 1, grid.GridShape().y - 1}; cell.y >= 0; --cell.y) {
    if (grid.IsCoordBuilt(cell)) return cell;
  }
  return std::nullopt;
}

}  // namespace

Routine DeadRingerTask::Execute() {
  const auto dead = GetArg<EntityID>(ArgKey::ModelID);
  // Without a free cell the copy is dropped, not kept for later.
  if (Grid().GetSpawnableCoords().empty()) return {};
  return Run<SpawnInRandomEmptyTileTask>(dead.EntityName, Grid().GetEntityCoord(dead, true),
                                         Model().GetEntity(dead).AddedValue);
}

Routine PandoraBoxTask::Execute() { return SpawnRandomInvader(*this, Rarity::Common); }

Routine StrangePortalTask::Execute() { return SpawnRandomInvader(*this, Rarity::Warped); }

Routine LandlordTask::Execute() {
  // Those on the board, not all: one set aside in the middle of a swap has no cell to give up, and would throw.
  const std::vector<EntityID> tenants = Grid().GetEntitiesOnGrid();
  std::vector<Coord> homes;
  for (const EntityID tenant : tenants) {
    homes.push_back(Grid().GetEntityCoord(tenant, true));
    // Everyone leaves before anyone is placed, so no move meets an occupied cell. `homes` keeps
    // the cells in the order of `tenants`.
    Grid().SetEntityCoordOffGrid(tenant);
  }

  // The rules that watch for moves wait until everyone is back on the board.
  const std::vector<EntityID> shuffled = Randomize(tenants, Rng());
  for (std::size_t i = 0; i < homes.size(); ++i) {
    co_await Run<MoveEntityTask>(shuffled[i], homes[i], /*isJumpVisual=*/false, /*isSlow=*/false, /*isNoTrigger=*/true);
  }
  // One trigger runs per invader, even for one dealt its old cell: four invaders give four
  // triggers.
  for (std::size_t i = 0; i < homes.size(); ++i) co_await RunTriggerEffects(Trigger::MoveEntityTrigger);
}

Routine TeleporterTask::Execute() {
  const int column = GetArg<int>(ArgKey::Value) - 1;
  const int amount = GetArg<int>(ArgKey::Amount);
  const Coord lower{column, 0};
  const Coord upper{column, 1};
  // Both invaders are identified before the swap, so the gifts follow them and not the cells. If
  // either cell is empty, there is no swap and no gift.
  const auto rising = Grid().TryGetEntityAtCoord(lower);
  const auto sinking = Grid().TryGetEntityAtCoord(upper);
  if (!rising || !sinking) co_return;

  co_await Run<SwapTask>(lower, upper);
  co_await Run<GiveEntityAddedValueTask>(*sinking, amount, Model().ArtifactSlots[column]);
  co_await Run<GiveEntityAddedValueTask>(*rising, amount, Model().ArtifactSlots[column]);
}

Routine TableflipperTask::Execute() {
  const auto artifact = GetArg<ArtifactID>(ArgKey::ModelID);
  // The row is read cell by cell, so an invader that an effect puts into a later bottom cell also
  // gets its turn.
  for (const EntityID invader : InvadersOn(Grid(), BottomRow())) {
    if (!Model().GetEntity(invader).SpawnTaskList.empty()) {
      co_await Run<ProcessEntityOnSpawnTask>(invader);
      co_await Run<ProcessArtifactVisualTask>(artifact);
    }
    // The invader is looked up again because the spawn effects have run in between, and no
    // reference is held across them.
    if (!Model().GetEntity(invader).OnBuyTaskList.empty()) {
      co_await Run<ProcessEntityOnBuyTask>(invader);
      co_await Run<ProcessArtifactVisualTask>(artifact);
    }
    co_await Wait(0.05F);
  }
}

Routine DestroyAllUnitsTask::Execute() {
  for (const EntityID invader : Grid().GetEntitiesOnGrid()) {
    // The strike needs the invader's cell, so it starts before the invader is destroyed.
    Board().StartStrikeTile(Grid().GetEntityCoord(invader, true), /*hasAfterEffect=*/true);
    co_await Run<DestroyEntityTask>(invader);
  }
}

Routine WorldEaterTask::Execute() {
  constexpr int TokensPerTile = 3;
  constexpr int RarityPerTile = 10;
  const auto artifact = GetArg<ArtifactID>(ArgKey::ModelID);
  const auto tile = HighestBuiltTile(Grid(), GetArg<int>(ArgKey::Value));
  // Only the highest tile counts. If rows 0 to 3 are built and row 3 is occupied, nothing is
  // eaten, even if row 2 is empty.
  if (!tile || !Grid().IsCoordEmpty(*tile)) co_return;

  Board().StartFXAtCoord(*tile, GridFX::Strike);
  // Model and view are both updated before the rewards, whose effects then meet the board without
  // the tile. The next run looks one built tile lower.
  Grid().SetCoordBuilt(*tile, false);
  Board().UnbuildTile(*tile);
  co_await Run<ProcessArtifactVisualTask>(artifact);
  co_await Run<GainShopTokenTask>(TokensPerTile, artifact);
  co_await Run<EncounterValueOperationTask>(EncounterValue::ShopRarity, Operation::Add, RarityPerTile);
  co_await WaitForSeconds(0.2);
}

}  // namespace Trovane
