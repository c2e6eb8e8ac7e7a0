/*
 * Lets an invader act on those around it: repeat their effects, swallow them or draw attack from
 * them. Each task finds its targets on the grid, then leaves the change to the lifecycle and buff
 * tasks. Where prey dies, its attack is read as a plain number first, since its death effects run
 * before the eater is paid.
 */
#include "rules/effects/InvaderNeighbourTasks.h"

#include <algorithm>

#include "rules/core/Operation.h"
#include "rules/effects/Candidates.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/effects/MovementTasks.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/EntityValues.h"
#include "rules/engine/Vocabulary.h"

namespace Trovane {
namespace {

constexpr double PauseAfterMeal = 0.1;

auto NeighboursOf(const GridModel& grid, Coord cell) { return InvadersOn(grid, Coord::GetAdjacentCoords(cell)); }

Coord CellBelow(const GridModel& grid, EntityID invader) { return grid.GetEntityCoord(invader, true) - Coord{0, 1}; }

/// The eater gains the attack that its prey had while it still stood on the board.
Routine Swallow(const ATask& task, EntityID eater, EntityID prey) {
  const BigValue attack = task.Model().GetEntity(prey).GetCurrentValue(task.Model());
  co_await task.Run<DestroyEntityTask>(prey);
  co_await task.Run<GiveEntityAddedValueTask>(eater, attack);
}

}  // namespace

Routine GhostTask::Execute() {
  for (const EntityID neighbour : NeighboursOf(Grid(), GetArg<Coord>(ArgKey::Coord))) {
    // Skips `DestroyEntityTask`, so the neighbour keeps its cell, though artifacts and witnesses
    // pay as for a real death, and Death Rattle doubles it.
    co_await Run<ProcessEntityOnDestroyTask>(neighbour);
  }
}

Routine KingTask::Execute() {
  for (const EntityID neighbour : NeighboursOf(Grid(), GetArg<Coord>(ArgKey::Coord))) {
    // Runs the spawn list alone: no `MiddleOfTask` is raised and no buy list runs.
    co_await Run<ProcessEntityOnSpawnTask>(neighbour);
  }
}

Routine LeviathanTask::Execute() {
  const auto leviathan = GetArg<EntityID>(ArgKey::ModelID);
  if (const auto prey = Grid().TryGetEntityAtCoord(CellBelow(Grid(), leviathan))) {
    co_await Swallow(*this, leviathan, *prey);
    co_await Run<EncounterValueOperationTask>(EncounterValue::ShopToken, Operation::Add, 1);
  }
  // The pause comes even when there was nothing to eat.
  co_await WaitForSeconds(PauseAfterMeal);
}

Routine WarpedLeviathanTask::Execute() {
  const auto leviathan = GetArg<EntityID>(ArgKey::ModelID);
  // Kept from before the meal, as it is passed on as the source cell, which the copy takes only if
  // no other cell is free.
  const Coord below = CellBelow(Grid(), leviathan);
  if (const auto prey = Grid().TryGetEntityAtCoord(below)) {
    co_await Swallow(*this, leviathan, *prey);
    // The prey's model is still readable after its death. The copy starts from its kind and added
    // value; with no free cell, `OverflowGrid` is raised instead.
    co_await Run<SpawnInRandomEmptyTileTask>(prey->EntityName, below, Model().GetEntity(*prey).AddedValue);
  }
  co_await WaitForSeconds(PauseAfterMeal);
}

Routine WarpedOculusTask::Execute() {
  constexpr int Percent = 20;
  const auto oculus = GetArg<EntityID>(ArgKey::ModelID);
  for (const EntityID invader : InvadersOn(Grid(), LineOfSight(Grid(), oculus, Direction::W))) {
    // An invader with an attack of 10 gains 2. The share is of its own attack, not of the
    // oculus's.
    co_await Run<GiveEntityAddedValueTask>(invader, PercentOf(Percent, Make<EntityCurrentValue>(invader)), oculus);
  }
}

Routine WarpedVirusTask::Execute() {
  // The virus's ID travels under `SourceCoord`, the key that the constructor fills.
  const auto virus = GetArg<EntityID>(ArgKey::SourceCoord);
  const auto host = Grid().TryGetEntityAtCoord(CellBelow(Grid(), virus));
  if (!host) return {};
  return Run<GiveEntityAddedValueTask>(virus, Make<EntityCurrentValue>(*host), *host);
}

Routine UsurperTask::Execute() {
  const auto usurper = GetArg<EntityID>(ArgKey::EntityID);
  BigValue best = 0;
  for (const EntityID neighbour : NeighboursOf(Grid(), Grid().GetEntityCoord(usurper, true))) {
    best = std::max(best, Model().GetEntity(neighbour).GetCurrentValue(Model()));
  }
  // Neighbours of 3, 7 and 5 give 7. With no neighbour, or none above zero, no buff task runs.
  if (best == 0) return {};
  return Run<GiveEntityAddedValueTask>(usurper, best, GetArg<ArtifactID>(ArgKey::ModelID));
}

}  // namespace Trovane
