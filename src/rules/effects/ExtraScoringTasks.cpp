/*
 * Picks invaders by strength, chance, kind or position and scores them through ScoreEntityTask or
 * GainAttackScoreTask. Choices are made from the model or grid at the moment a task runs, and a
 * task with no candidate ends quietly. ScoreOnce and ScoreWithRepeatsOf differ in what they pass
 * on: the first gives no repeats and the task's own source, the second an artifact as both repeat
 * value and source. Where a shield or attack changes too, its order relative to the scoring
 * matters.
 */
#include "rules/effects/ExtraScoringTasks.h"

#include <algorithm>

#include "rules/core/InvaderPicks.h"
#include "rules/effects/Candidates.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ArtifactValues.h"
#include "rules/engine/EntityValues.h"

namespace Trovane {
namespace {

/// Scores an invader on behalf of an artifact, whose value is the number of repeats.
Routine ScoreWithRepeatsOf(const ATask& task, EntityID invader, ArtifactName name) {
  const ArtifactID artifact = task.Model().ArtifactIDs.At(name);
  return task.Run<ScoreEntityTask>(invader, Make<ArtifactCurrentValue>(artifact), artifact);
}

/// Scores an invader once, from the task's source.
Routine ScoreOnce(const ATask& task, EntityID invader) {
  return task.Run<ScoreEntityTask>(invader, std::nullopt, task.GetArg(ArgKey::SourceCoord));
}

std::vector<EntityID> InvadersOutsideColumn(const GridModel& grid, int position) {
  std::vector<EntityID> invaders = grid.GetEntitiesOnGrid();
  // Positions count from 1 and grid columns from 0, so position 3 removes x = 2. Position -1
  // compares with -2, which matches no cell on the board.
  std::erase_if(invaders, [&](EntityID invader) { return grid.GetEntityCoord(invader, true).x == position - 1; });
  return invaders;
}

}  // namespace

Routine DarkTowerTask::Execute() {
  const int repeats = GetArg<int>(ArgKey::Amount);
  const auto strongest = StrongestInvader(Model());
  if (!strongest) return {};
  return Run<ScoreEntityTask>(*strongest, repeats, GetArg(ArgKey::SourceCoord));
}

Routine StowawayTask::Execute() {
  const int amount = GetArg<int>(ArgKey::Amount);
  const auto strongest = StrongestInvader(Model());
  if (!strongest) co_return;
  // Attack comes first so that the scoring counts it. Both steps use the invader picked at the
  // start, even if the ranking shifts between them.
  co_await Run<GiveEntityAddedValueTask>(*strongest, amount, GetArg(ArgKey::SourceCoord));
  co_await ScoreOnce(*this, *strongest);
}

Routine PincushionTask::Execute() {
  const auto target = PickInvader(Model(), &EntityModel::IsShielded);
  if (!target) co_return;
  co_await ScoreWithRepeatsOf(*this, *target, ArtifactName::Pincushion);
  // The shield is read again because the scoring may already have removed it; a second removal
  // would repeat the strike and the breaking sound.
  if (Model().GetEntity(*target).IsShielded) co_await Run<EntityShieldTask>(*target, false);
}

Routine RatPoisonTask::Execute() {
  const auto target = PickInvader(Model(), [](const EntityModel& invader) { return invader.Rarity == Rarity::Token; });
  if (!target) return {};
  return ScoreWithRepeatsOf(*this, *target, ArtifactName::RatPoison);
}

Routine ScoreRandomInvadersOutsideColumnTask::Execute() {
  const int position = GetArg<int>(ArgKey::Value);
  const int scorings = GetAmount(ArgKey::Amount, "Trying to score invaders a number of times of bad type").ToInt();
  std::vector<EntityID> order = InvadersOutsideColumn(Grid(), position);
  // Also keeps the remainders below from dividing by zero.
  if (order.empty()) co_return;

  for (int i = 0; i < scorings; ++i) {
    // A new shuffle starts each full pass. With 3 invaders that all stay and 7 scorings, it
    // happens at i = 0, 3 and 6, so each is scored twice and one a third time.
    if (i % std::ssize(order) == 0) order = Randomize(order, Rng());
    // The list is only renewed when the next in line has left the board; until then newcomers are passed over.
    if (!Grid().IsEntityOnGrid(order[i % std::ssize(order)])) {
      // The counter is not reset, so the new list is entered at i modulo its new size: at i = 4
      // with 3 invaders left, the next is index 1. An empty list ends the task with scorings
      // unspent.
      order = Randomize(InvadersOutsideColumn(Grid(), position), Rng());
      if (order.empty()) co_return;
    }
    co_await ScoreOnce(*this, order[i % std::ssize(order)]);
  }
}

Routine SpitterTask::Execute() {
  const auto target =
      PickInvader(Model(), [](const EntityModel& invader) { return invader.EntityName() != EntityName::Spitter; });
  if (!target) return {};
  return ScoreOnce(*this, *target);
}

Routine SwarmerTask::Execute() {
  // Each swarmer is found as the board stands once the one before has gained.
  SwarmWalk walk(Grid().GetEntityCoord(GetArg<EntityID>(ArgKey::ModelID), true));
  while (const auto step = walk.Next(Grid())) co_await Run<GainAttackScoreTask>(step->Swarmer);
}

Routine OculusTask::Execute() {
  const auto oculus = GetArg<EntityID>(ArgKey::ModelID);
  const Direction gaze = Model().GetEntity(oculus).OculusDirection;
  for (const EntityID invader : InvadersOn(Grid(), LineOfSight(Grid(), oculus, gaze))) {
    // The Oculus itself is the source, since this task's constructor sets no SourceCoord.
    co_await Run<ScoreEntityTask>(invader, std::nullopt, oculus);
  }
}

Routine WarpedShelledTask::Execute() {
  constexpr int Passes = 3;
  for (int pass = 0; pass < Passes; ++pass) {
    // Each pass picks afresh, and the shield given at its end takes that invader out of the next
    // choice. With two unshielded invaders and no other changes, the third pass finds none and
    // stops.
    const auto target = PickInvader(Model(), [](const EntityModel& invader) { return !invader.IsShielded; });
    if (!target) co_return;
    co_await ScoreOnce(*this, *target);
    co_await Run<EntityShieldTask>(*target, true);
  }
}

}  // namespace Trovane
