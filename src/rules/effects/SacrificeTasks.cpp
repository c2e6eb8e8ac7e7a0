/*
 * Trades one invader for attack on others, and clones invaders. A sacrifice notes the cells it
 * needs, slays the victim, and only then looks for heirs, so whoever stands there after the death
 * effects inherits. Shares are percentages of the victim's attack, raised by artifacts before they
 * are handed on. A capture works the other way round: the capturer stays, and the gain is fixed
 * before the captive dies.
 */
#include "rules/effects/SacrificeTasks.h"

#include <array>

#include "rules/core/DataManager.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/EntityValues.h"
#include "rules/engine/Vocabulary.h"

namespace Trovane {
namespace {

constexpr float WholeShare = 100;
constexpr float UsurperExtraShare = 50;
// A capture multiplies where a sacrifice adds to a percentage. Usurper alone comes to the same in
// both: 100 + 50 makes 150 percent, and an attack of 8 yields 12.
constexpr double UsurperCaptureFactor = 1.5;
constexpr float Pause = 0.1F;
constexpr std::array SacrificeEffects{GridFX::Sac2, GridFX::Sac3};

// The artifact must be owned, as its ID is fetched with `At`; callers check `HasArtifact` first.
Routine Flash(const ATask& task, ArtifactName name) {
  return task.Run<ProcessArtifactVisualTask>(task.Model().ArtifactIDs.At(name));
}

/// A preview shows neither the effect nor the shake: they would play on the live board for a sacrifice not yet made.
Routine Slay(const ATask& task, EntityID victim, GridFX effect) {
  task.Board().StartFXAtCoord(task.Grid().GetEntityCoord(victim, true), effect);
  task.Hud().WaitAndShake(Pause);
  co_await WaitForSeconds(Pause);
  co_await task.Run<DestroyEntityTask>(victim);
}

/// Ritual Blade and Usurper each raise the percentage of a victim's attack that is passed on.
Routine AddShareBonuses(const ATask& task, float* share) {
  // The bonuses add up rather than compound: a Ritual Blade worth 30 together with Usurper turns
  // 100 into 180. `share` points at a local of the caller, which must await this routine before
  // using it.
  const EncounterModel& model = task.Model();
  if (model.HasArtifact(ArtifactName::RitualBlade)) {
    *share += model.GetArtifact(ArtifactName::RitualBlade).GetCurrentValue(model);
    co_await Flash(task, ArtifactName::RitualBlade);
  }
  if (model.HasArtifact(ArtifactName::Usurper)) {
    *share += UsurperExtraShare;
    co_await Flash(task, ArtifactName::Usurper);
  }
}

Routine Bequeath(const ATask& task, EntityID victim, EntityID heir, float share) {
  // The victim is already dead here, so its attack comes from the model, which is looked up by ID.
  return task.Run<GiveEntityAddedValueTask>(heir, PercentOf(share, Make<EntityCurrentValue>(victim)));
}

// Previews run the same sacrifices, so without this check they would add to the logged count.
void CountSacrifice(const ATask& task) {
  if (!task.Engine().IsPreviewMode()) DataManager::LoggerDataSO().AddSacrificeCount();
}

}  // namespace

AssassinTask::AssassinTask(Arg modelID, bool isGuillotine)
    : Task({{ArgKey::ModelID, std::move(modelID)}}), _isGuillotine(isGuillotine) {}

Routine AssassinTask::Execute() {
  const auto victim = GetArg<EntityID>(ArgKey::ModelID);
  // Read before the kill, since the victim has no place on the grid afterwards.
  const Coord above = Grid().GetEntityCoord(victim, true) + Coord{0, 1};
  // Only a look, yet drawn from the shared generator in every live mode: the shared draws after it count on that. A
  // preview draws from a copy, so that it leaves them as they would have been.
  Random copy = SharedRandom();
  co_await Slay(*this, victim, PickRandom(SacrificeEffects, Engine().IsPreviewMode() ? copy : SharedRandom()));

  if (const auto heir = Grid().TryGetEntityAtCoord(above)) {
    float share = WholeShare;
    if (!_isGuillotine) co_await AddShareBonuses(*this, &share);
    co_await Bequeath(*this, victim, *heir, share);
  }
  // Counts even when nobody stood above to inherit.
  CountSacrifice(*this);

  if (!_isGuillotine || !Model().HasArtifact(ArtifactName::Guillotine)) co_return;
  const ArtifactModel& guillotine = Model().GetArtifact(ArtifactName::Guillotine);
  // Pays one budge for each whole or part unit of the value: 2.5 pays 3, and 0 or less pays none.
  // The value is read again on each turn, so a change during the payout moves the end.
  for (int paid = 0; guillotine.GetCurrentValue(Model()) > static_cast<float>(paid); ++paid) {
    co_await Run<GainBudgeTask>(guillotine.ID);
  }
}

BloodSacrificeTask::BloodSacrificeTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}

Routine BloodSacrificeTask::Execute() {
  const auto victim = GetArg<EntityID>(ArgKey::ModelID);
  const Coord altar = Grid().GetEntityCoord(victim, true);
  co_await Slay(*this, victim, GridFX::SacRage);

  float share = WholeShare;
  co_await AddShareBonuses(*this, &share);
  // The share is worked out once, so the artifacts flash once however many heirs there are. It is
  // not divided: an attack of 8 gives three neighbours 8 each at 100 percent.
  for (const Coord cell : Coord::GetAdjacentCoords(altar)) {
    if (const auto heir = Grid().TryGetEntityAtCoord(cell)) co_await Bequeath(*this, victim, *heir, share);
  }
  CountSacrifice(*this);
}

CaptureTask::CaptureTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}

Routine CaptureTask::Execute() {
  const auto capturer = GetArg<EntityID>(ArgKey::ModelID);
  if (const auto captive = Grid().TryGetEntityAtCoord(Grid().GetEntityCoord(capturer, true) - Coord{0, 1})) {
    BigValue gain = Model().GetEntity(*captive).GetCurrentValue(Model());  // Fixed before its death sets anything off.
    // Ritual Blade has no part in a capture, nor does a capture count as a sacrifice.
    if (Model().HasArtifact(ArtifactName::Usurper)) {
      gain *= UsurperCaptureFactor;
      co_await Flash(*this, ArtifactName::Usurper);
    }
    co_await Run<DestroyEntityTask>(*captive);
    co_await Run<GiveEntityAddedValueTask>(capturer, gain);
  }
  co_await WaitForSeconds(Pause);
}

CloneTask::CloneTask(Arg coord, Arg coord2)
    : Task({{ArgKey::Coord, std::move(coord)}, {ArgKey::Coord2, std::move(coord2)}}) {}

Routine CloneTask::Execute() {
  const auto original = Grid().TryGetEntityAtCoord(GetArg<Coord>(ArgKey::Coord));
  const auto cell = GetArg<Coord>(ArgKey::Coord2);
  // An empty first cell, or a second one that is taken or off the grid, makes this a no-op.
  if (!original || !Grid().IsCoordInGridRange(cell) || !Grid().IsCoordEmpty(cell)) return {};
  // Only the kind is passed on; the original's added value is not.
  return Run<CreateEntityTask>(original->EntityName, cell);
}

}  // namespace Trovane
