/*
 * Makes one column artifact act on another, by setting it off, feeding it experience or taking
 * levels from it. Triggers go through ForceTriggerArtifactAtPositionTask, which checks its target
 * again and spends the budge where one is asked for, so the tasks here choose the target and name
 * the source. Positions count from 1 while ArtifactSlots is indexed from 0, and several methods
 * move between the two.
 */
#include "rules/effects/ArtifactChainTasks.h"

#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/Candidates.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ArtifactValues.h"

namespace Trovane {
namespace {

/// A random column artifact that passes the test and that an effect may trigger.
std::optional<ArtifactID> PickTriggerable(EncounterModel& model, const ArtifactTest& test) {
  // A forced trigger refuses artifacts with either flag, so they are sifted out before the draw;
  // otherwise it could land on a blocked one while another was free to fire.
  const auto candidates = ColumnArtifactsWhere(model, [&](const ArtifactModel& artifact) {
    return !artifact.IsCannotBeTriggered && !artifact.IsBlocked && test(artifact);
  });
  if (candidates.empty()) return std::nullopt;
  return PickRandom(candidates, model.Random);
}

Routine SpendBudgeToTrigger(const ATask& task, std::optional<ArtifactID> target, const Arg& source) {
  // Without a target no task runs, so no budge is spent.
  if (!target) return {};
  return task.Run<ForceTriggerArtifactAtPositionTask>(Make<ArtifactPositionValue>(*target), source,
                                                      /*isSpendBudge=*/true);
}

}  // namespace

Routine LeftHandTask::Execute() {
  const int position = GetArg<int>(ArgKey::Value);
  const int experience = GetArg<int>(ArgKey::Amount);
  if (position <= 1) co_return;
  // The slots are read anew for the gift: the trigger may have changed what they hold.
  const auto& slots = Model().ArtifactSlots;
  // With position 3, the trigger goes to position 2, which is index 1, and index 2 holds the
  // source; the gift below goes to index 1 too.
  co_await Run<ForceTriggerArtifactAtPositionTask>(position - 1, slots.at(position - 1), /*isSpendBudge=*/true);
  co_await Run<GiveArtifactXPTask>(slots.at(position - 2), experience, slots.at(position - 1));
}

Routine SolmanTask::Execute() {
  const auto source = GetArg<ArtifactID>(ArgKey::ModelID);
  const int experience = GetArg<int>(ArgKey::Amount);
  const ArtifactName ownName = Model().GetArtifact(source).ArtifactName;
  const auto target =
      PickTriggerable(Model(), [ownName](const ArtifactModel& artifact) { return artifact.ArtifactName != ownName; });
  if (!target) co_return;
  co_await Run<ForceTriggerArtifactAtPositionTask>(Make<ArtifactPositionValue>(*target), source);
  if (experience > 0) co_await Run<GiveArtifactXPTask>(*target, experience, source);
}

Routine UniverseTask::Execute() {
  const ArtifactID first = Model().ArtifactSlots.front();
  const auto target = PickTriggerable(Model(), [first](const ArtifactModel& artifact) { return artifact.ID != first; });
  return SpendBudgeToTrigger(*this, target, GetArg(ArgKey::ModelID));
}

Routine SpendBudgeToTriggerRandomArtifactTask::Execute() {
  const auto target = PickTriggerable(Model(), [](const ArtifactModel& /*any*/) { return true; });
  return SpendBudgeToTrigger(*this, target, GetArg(ArgKey::SourceCoord));
}

Routine UltraCoolantTask::Execute() {
  const auto source = GetArg<ArtifactID>(ArgKey::ModelID);
  const int experience = GetArg<int>(ArgKey::Amount);
  const int position = Model().GetArtifactPosition(source);
  // Each end of the row has one neighbour: position 1 skips the left gift, and position
  // ColumnCount skips the right one.
  if (position > 1) co_await Run<GiveArtifactXPTask>(Make<PositionArtifactValue>(position - 1), experience, source);
  if (position < ColumnCount) {
    co_await Run<GiveArtifactXPTask>(Make<PositionArtifactValue>(position + 1), experience, source);
  }
}

Routine RedSpiceTask::Execute() {
  constexpr int LevelsTaken = 2;
  const auto spice = GetArg<ArtifactID>(ArgKey::ModelID);
  const int index = Model().GetArtifactIndex(spice);
  if (index < 1) return {};
  ArtifactModel& left = Model().GetArtifact(Model().ArtifactSlots[index - 1]);
  // The left artifact has to keep at least one level: level 3 drops to 1, while level 2 is left
  // alone and the multiplier then stays as it is.
  if (left.Level <= LevelsTaken) return {};

  left.Level -= LevelsTaken;
  left.CurrentXP = 0;
  Cards().UpdateLevel(left.ID);
  Cards().UpdateArtifactViews();
  // The factor is the spice's own current value; the drained artifact only pays for it.
  return Run<MultiplyGlobalMultTask>(Make<ArtifactCurrentValue>(spice), spice);
}

}  // namespace Trovane
