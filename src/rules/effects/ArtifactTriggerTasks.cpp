/*
 * Sets artifacts off and keeps the flags, counts and budges that go with it. A forced trigger
 * checks the position, the artifact and the budge in that order, then hands over to
 * ProcessArtifactTask, which runs the artifact's task list and its encores.
 * ProcessArtifactVisualTask plays the card's effect without running that list. Budges live in the
 * encounter's BudgeToken value, which is tested before each spending.
 */
#include "rules/effects/ArtifactTriggerTasks.h"

#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/EffectSource.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/ValueTasks.h"

namespace Trovane {
namespace {

constexpr int DuoprismPosition = 2;

bool HasBudge(const EncounterModel& model) { return model.GetIntValue(EncounterValue::BudgeToken) > 0; }

Routine SpendBudge(const ATask& task) {
  return task.Run<EncounterValueOperationTask>(EncounterValue::BudgeToken, Operation::Subtract, 1);
}

// Covers placeholders and curses as well, through IsTrueColumnArtifact, so a position with an
// empty slot is refused here.
bool CanBeForced(const ArtifactModel& artifact) {
  return IsTrueColumnArtifact(artifact) && !artifact.IsCannotBeTriggered && !artifact.IsBlocked &&
         !artifact.IsDestroyed;
}

}  // namespace

ProcessArtifactTask::ProcessArtifactTask(Arg modelID, bool setUsed, bool isTurnBeginsProcess)
    : Task({{ArgKey::ModelID, std::move(modelID)}, {ArgKey::Value, setUsed}, {ArgKey::IsTriggered, false}}),
      _isTurnBeginsProcess(isTurnBeginsProcess) {}

Routine ProcessArtifactTask::Execute() {
  const auto id = GetArg<ArtifactID>(ArgKey::ModelID);
  const bool setUsed = GetArg<bool>(ArgKey::Value);
  if (Engine().IsStopped()) co_return;

  ArtifactModel& artifact = Model().GetArtifact(id);
  const bool isTriggerable = !artifact.IsCannotBeTriggered;
  // Tells whoever reads the argument afterwards whether this counted as a trigger. It stays false
  // for a blocked artifact, and also for one that cannot be triggered, though that one still runs
  // its task list below.
  SetArg(ArgKey::IsTriggered, isTriggerable && !artifact.IsBlocked);
  // A block stops only triggerable artifacts; the others act in spite of it.
  if (isTriggerable && artifact.IsBlocked) {
    Board().UpdateDicePreview();
    Cards().OnBlocked(id);
    co_return;
  }

  if (_isTurnBeginsProcess) co_await Wait(0.1F);
  Cards().UseArtifactEffect(id);
  if (isTriggerable && artifact.ArtifactType == ArtifactType::Column) {
    // Counted once and before the encores, which run the task list directly and so add nothing to
    // the tally.
    artifact.TriggeredThisTurn += 1;
    Hud().UpdateDetails();
  }
  co_await Run(artifact.TaskList);
  if (isTriggerable) co_await RunEncores(id);
  // Comes last, so the task list and the encores still see the flag as it was before.
  if (setUsed) co_await Run<SetArtifactUsedTask>(id, true);
}

// Duoprism, Sky Arbiter and each Warped Mimic in the column have the artifact act again, all as the one trigger.
Routine ProcessArtifactTask::RunEncores(ArtifactID id) {
  const TaskList& effect = Model().GetArtifact(id).TaskList;
  if (Model().GetArtifactPosition(id) == DuoprismPosition && Model().HasArtifact(ArtifactName::Duoprism)) {
    co_await Run(effect);
  }
  if (_isTurnBeginsProcess && Model().HasArtifact(ArtifactName::SkyArbiter)) co_await Run(effect);

  if (!HasBudge(Model())) co_return;
  // The position is read again, since the runs above may have moved the artifact to another
  // column.
  for (const Coord cell : Grid().GetCoordsInValueColumn(Model().GetArtifactPosition(id))) {
    const auto entity = Grid().TryGetEntityAtCoord(cell);
    // The budge is tested again for each mimic, because the one before may have spent the last:
    // with one budge and two mimics, the artifact acts once more, not twice.
    if (!entity || entity->EntityName != EntityName::WarpedMimic || !HasBudge(Model())) continue;
    co_await SpendBudge(*this);
    co_await Run(effect);
  }
}

SetArtifactUsedTask::SetArtifactUsedTask(Arg modelID, Arg value)
    : Task({{ArgKey::ModelID, std::move(modelID)}, {ArgKey::Value, std::move(value)}}) {}

Routine SetArtifactUsedTask::Execute() {
  Model().GetArtifact(GetArg<ArtifactID>(ArgKey::ModelID)).Used = GetArg<bool>(ArgKey::Value);
  return {};
}

ProcessArtifactVisualTask::ProcessArtifactVisualTask(Arg modelID, bool setUsed)
    : Task({{ArgKey::ModelID, std::move(modelID)}, {ArgKey::Value, setUsed}}) {}

Routine ProcessArtifactVisualTask::Execute() {
  const auto id = TryGetArg<ArtifactID>(ArgKey::ModelID);
  // A missing artifact is allowed here and simply shows nothing.
  if (!id || Engine().IsStopped()) return {};
  Cards().UseArtifactEffect(*id);
  return GetArg<bool>(ArgKey::Value) ? Run<SetArtifactUsedTask>(*id, true) : Routine();
}

ForceTriggerArtifactAtPositionTask::ForceTriggerArtifactAtPositionTask(Arg position, Arg source, bool isSpendBudge,
                                                                       bool isResetToLevel)
    : Task({{ArgKey::Value, std::move(position)}, {ArgKey::SourceCoord, std::move(source)}}),
      _isSpendBudge(isSpendBudge),
      _isResetToLevel(isResetToLevel) {}

Routine ForceTriggerArtifactAtPositionTask::Execute() {
  const int position = GetArg<int>(ArgKey::Value);
  const auto source = GetEffectSource(*this);
  if (position < 1 || position > EncounterModel::ArtifactSlotCount) co_return;
  ArtifactModel& artifact = Model().GetArtifact(Model().ArtifactSlots[position - 1]);
  // Stands before the spending, so a target that cannot fire costs no budge.
  if (!CanBeForced(artifact)) co_return;

  if (_isSpendBudge) {
    if (!HasBudge(Model())) co_return;
    co_await SpendBudge(*this);
  }
  // The bullet is only for show: without a source the trigger goes ahead unseen.
  if (source) Board().CreateBullet(*source, artifact.ID, BulletType::Trigger);
  co_await Run<ProcessArtifactTask>(artifact.ID);
  // The level drops after the effect has run, so the trigger itself still works at the old level.
  if (_isResetToLevel) {
    artifact.Level = 1;
    Cards().UpdateLevel(artifact.ID);
  }
}

}  // namespace Trovane
