// Powers that no draft offers any longer.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/effects/SacrificeTasks.h"
#include "rules/engine/ArtifactConditions.h"
#include "rules/engine/ArtifactValues.h"

namespace Trovane::Definitions::Artifacts {
namespace {

// Answers a triple in any column by forcing the artifacts at positions 6 down to 1, in that order,
// so position 1 comes last. Triples of mini dice are left out.
ArtifactDefinition SingularityArtifact(Self self) {
  const auto trigger = [&](int position) { return Make<ForceTriggerArtifactAtPositionTask>(position, self); };
  return {.ArtifactType = ArtifactType::Removed,
          .NestedTooltips = {Keyword::BaseDice, Keyword::Trigger},
          .TaskList = {trigger(6), trigger(5), trigger(4), trigger(3), trigger(2), trigger(1)},
          .TriggerEffects = {self.OnAnyTriple().Unless(DuringMiniDice()).Run(self.Process())}};
}

// The slot to trigger is not fixed: it is worked out from whichever artifact has just gained a
// level, provided that one is of the Column type.
ArtifactDefinition SpaceElevatorArtifact(Self self) {
  // One value serves both the condition and the task list, so the artifact that is tested is also
  // the one whose position is triggered.
  const ValuePtr levelled = NearestArg<LevelUpArtifactTask>(ArgKey::ModelID);
  return {.ArtifactType = ArtifactType::Removed,
          .NestedTooltips = {Keyword::BaseDice, Keyword::Trigger},
          .TaskList = {Make<ForceTriggerArtifactAtPositionTask>(Make<ArtifactPositionValue>(levelled), self)},
          .TriggerEffects = {self.After<LevelUpArtifactTask>()
                                 .If(Make<IsArtifactTypeCondition>(levelled, ArtifactType::Column))
                                 .Run(self.Process())}};
}

// Answers every destroyed invader, with no condition on which one or how, and hands that invader
// to AssassinTask.
ArtifactDefinition SpinestackArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Removed,
          .TaskList = {Make<AssassinTask>(InvaderOf<DestroyEntityTask>())},
          .TriggerEffects = {self.After<DestroyEntityTask>().Run(self.Process())}};
}

// A definition missing from this table is not returned by RetiredPowers.
constexpr Entry Entries[] = {
    {ArtifactName::Singularity, SingularityArtifact},
    {ArtifactName::SpaceElevator, SpaceElevatorArtifact},
    {ArtifactName::Spinestack, SpinestackArtifact},
};

}  // namespace

std::span<const Entry> RetiredPowers() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
