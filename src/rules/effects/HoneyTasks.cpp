/*
 * Takes honey from the columns and pays out what it triggers. A random pick only chooses a column
 * and leaves the rest to CollectHoneyTask, which clears the slot, then runs the Hive's rewards if
 * it is held, and lastly checks for Flying Stinger.
 */
#include "rules/effects/HoneyTasks.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ArtifactValues.h"

namespace Trovane {

CollectHoneyTask::CollectHoneyTask(Arg value) : Task({{ArgKey::Value, std::move(value)}}) {}

Routine CollectHoneyTask::Execute() {
  const int position = GetArg<int>(ArgKey::Value);
  // Tests and clears the slot in one step, so collecting the same column again pays nothing. It
  // must be cleared before the last-honey check below.
  if (!std::exchange(Model().HoneySlots.at(position - 1), false)) co_return;
  Board().SetHoney(position - 1, false);  // Not in a preview, where the honey is still there once it ends.

  if (Model().HasArtifact(ArtifactName::Hive)) {
    const ArtifactID hive = Model().ArtifactIDs.At(ArtifactName::Hive);
    co_await Run<ProcessArtifactVisualTask>(hive);
    co_await Run<GainShopTokenTask>(1, hive);
    co_await Run<GiveArtifactXPTask>(Make<PositionArtifactValue>(position), Make<ArtifactCurrentValue>(hive), hive);
    co_await RunTriggerEffects(Trigger::CollectHoney);
  }

  // Flying Stinger fires when the last honey of all is taken from under it.
  const ArtifactModel& above = Model().GetArtifact(Model().ArtifactSlots[position - 1]);
  // Checked after the Hive's rewards, so honey placed by them would hold the trigger back.
  if (above.ArtifactName == ArtifactName::FlyingStinger && std::ranges::none_of(Model().HoneySlots, std::identity())) {
    co_await Run<ProcessArtifactTask>(above.ID);
  }
}

CollectRandomHoneyTask::CollectRandomHoneyTask(Arg coord) : Task({{ArgKey::Coord, std::move(coord)}}) {}

Routine CollectRandomHoneyTask::Execute() {
  const int ownColumn = GetArg<Coord>(ArgKey::Coord).x;
  std::vector<int> columns;
  for (int column = 0; column < ColumnCount; ++column) {
    if (Model().HoneySlots[column] && column != ownColumn) columns.push_back(column);
  }
  if (columns.empty()) return {};
  // Slots count from 0 and CollectHoneyTask from 1, so column 2 is passed as 3.
  return Run<CollectHoneyTask>(PickRandom(columns, Rng()) + 1);
}

}  // namespace Trovane
