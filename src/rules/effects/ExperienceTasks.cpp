/*
 * Hands out experience and turns it into artifact levels. A gift to all is split into one
 * GiveArtifactXPTask per held column artifact, which adds the points and runs LevelUpArtifactTask
 * once for each level paid for. Starters skip the experience step and are levelled directly.
 * Artifacts are changed in the model first, and the cards, sounds and board are told afterwards.
 */
#include "rules/effects/ExperienceTasks.h"

#include <vector>

#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/EffectSource.h"
#include "rules/encounter/EncounterTask.h"

namespace Trovane {

GiveAllArtifactsXPTask::GiveAllArtifactsXPTask(Arg value, Arg source)
    : Task({{ArgKey::Value, std::move(value)}, {ArgKey::SourceCoord, std::move(source)}}) {}

Routine GiveAllArtifactsXPTask::Execute() {
  const int amount = GetAmount(ArgKey::Value, "Trying to gain XP of bad type").ToInt();
  // The IDs are gathered before the first await, so the loop doesn't depend on the model's
  // container staying unchanged. Each artifact is looked up and tested again at its turn, so one
  // lost along the way gets nothing.
  std::vector<ArtifactID> everyArtifact;
  for (const ArtifactModel& artifact : Model().Artifacts) everyArtifact.push_back(artifact.ID);

  for (const ArtifactID id : everyArtifact) {
    const ArtifactModel& artifact = Model().GetArtifact(id);
    if (IsTrueColumnArtifact(artifact) && Model().HasArtifact(artifact.ArtifactName)) {
      // A gift without a source is passed on as such, and the log is not told of it: it is no fault.
      co_await Run<GiveArtifactXPTask>(id, amount, GetArg(ArgKey::SourceCoord));
    }
  }
}

GiveArtifactXPTask::GiveArtifactXPTask(Arg modelID, Arg value, Arg source)
    : Task({{ArgKey::ModelID, std::move(modelID)},
            {ArgKey::Value, std::move(value)},
            {ArgKey::SourceCoord, std::move(source)}}) {}

Routine GiveArtifactXPTask::Execute() {
  ArtifactModel& artifact = Model().GetArtifact(GetArg<ArtifactID>(ArgKey::ModelID));
  const int amount = GetArg<int>(ArgKey::Value);
  const auto source = GetEffectSource(*this);
  Sound().PlaySound(SoundName::D_GiveXP);
  // Anything but a true column artifact stops here, after the sound: the gift is heard, but no
  // experience is stored.
  if (!IsTrueColumnArtifact(artifact)) co_return;

  // Computed at each call, because every level gained changes the price of the next.
  const auto requirement = [&] { return ArtifactModel::GetLevelXPRequirement(artifact.Level, ArtifactType::Column); };
  artifact.CurrentXP = WrappingAdd(artifact.CurrentXP, amount);
  while (artifact.CurrentXP >= requirement()) {
    // The price is taken off before the level rises, since afterwards requirement() would give
    // that of the next level. If two levels cost 10 and 15, 27 points become 17, then 2, with two
    // levels gained.
    artifact.CurrentXP -= requirement();
    co_await Run<LevelUpArtifactTask>(artifact.ID);
  }
  Cards().UpdateLevel(artifact.ID);
  if (source) Board().CreateBullet(*source, artifact.ID, BulletType::XP);
}

LevelUpArtifactTask::LevelUpArtifactTask(Arg modelID) : Task({{ArgKey::ModelID, std::move(modelID)}}) {}

Routine LevelUpArtifactTask::Execute() {
  ArtifactModel& artifact = Model().GetArtifact(GetArg<ArtifactID>(ArgKey::ModelID));
  // Returns before any effect is shown, so a refused level has neither sound nor floating text.
  if (artifact.ArtifactName == ArtifactName::None || !artifact.CanLevel()) return {};
  artifact.Level = WrappingAdd(artifact.Level, 1);

  Cards().UpdateLevel(artifact.ID);
  Cards().LevelUpEffect(artifact.ID);
  Sound().PlaySound(SoundName::D_ArtifactLevelUp);
  Cards().StartFloatingUpTextAtArtifact(artifact.ID, FloatingUpType::LevelUp);
  Cards().UpdateArtifactViews();
  Board().UpdateDicePreview();
  return {};
}

Routine LevelUpStarterArtifactTask::Execute() {
  std::vector<ArtifactID> starters;
  for (const auto& [name, id] : Model().ArtifactIDs) {
    if (Model().GetArtifact(id).ArtifactType == ArtifactType::Starter) starters.push_back(id);
  }
  for (const ArtifactID id : starters) {
    co_await Run<LevelUpArtifactTask>(id);
    Cards().UpdateLevel(id);
  }
}

}  // namespace Trovane
