// What stands in a slot that the player has not filled: the placeholder, and the curses that lock it.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/DiceEffectTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/engine/ArtifactConditions.h"
#include "rules/engine/EntityConditions.h"

namespace Trovane::Definitions::Artifacts {
namespace {

// Describes the placeholder for an empty slot and the curses that occupy one. The definitions are
// layered: PermanentLock supplies the common curse fields, Lock adds self-destruction and a quest
// that leads to it, and ColumnLock fixes that quest to a triple. A quest normally ends in
// self.Process(), which runs the task list and so removes the lock.
ArtifactDefinition PermanentLock() {
  // With no tasks and no triggers, a lock left in this state has no means of opening itself.
  ArtifactDefinition lock{.Rarity = Curse, .IsCannotBeTriggered = true, .NestedTooltips = {Keyword::Curse}};
  lock.Family = ArtifactFamily::Lock;
  return lock;
}

/// A lock opens by destroying itself when it is processed.
ArtifactDefinition Lock(Self self, TriggerEffect quest) {
  // Whatever processes the lock opens it, so the quest's conditions are what guard the slot.
  ArtifactDefinition lock = PermanentLock();
  lock.TaskList = {self.Destroy()};
  lock.TriggerEffects = {std::move(quest)};
  return lock;
}

ArtifactDefinition ColumnLock(Self self) {
  ArtifactDefinition lock = Lock(self, self.OnTriple().Run(self.Process()));
  lock.DiceColumnIndicatorCount = 3;
  return lock;
}

ArtifactDefinition NoneArtifact(Self /*self*/) { return {}; }

ArtifactDefinition LockedArtifact(Self self) { return ColumnLock(self); }

ArtifactDefinition Locked2Artifact(Self self) { return ColumnLock(self); }

ArtifactDefinition Locked3Artifact(Self self) { return ColumnLock(self); }

// The one quest that does not process the lock directly. It hands the lock to NoScoreTurnQuestTask
// before dice are scored, and scoring during mini dice does not reach that task.
ArtifactDefinition PerkLocked1Artifact(Self self) {
  return Lock(self, self.Before<ScoreDiceTask>().Unless(DuringMiniDice()).Run(Make<NoScoreTurnQuestTask>(self)));
}

ArtifactDefinition PerkLocked1AltArtifact(Self self) {
  return Lock(self, self.After<DestroyEntityTask>()
                        .If(Make<IsStrongUnitCondition>(RunningArg(ArgKey::EntityID)))
                        .Run(self.Process()));
}

// Checks the artifact before it is destroyed, while its strength can still be read from the slot.
ArtifactDefinition PerkLocked2Artifact(Self self) {
  return Lock(self, self.Before<DestroyArtifactTask>()
                        .If(Make<IsStrongArtifactCondition>(RunningArg(ArgKey::ModelID)))
                        .Run(self.Process()));
}

ArtifactDefinition PerkLocked2AltArtifact(Self self) {
  return Lock(self, self.After<DestroyEntityTask>()
                        .If(Make<IsStrongLegendaryUnitCondition>(RunningArg(ArgKey::EntityID)))
                        .Run(self.Process()));
}

ArtifactDefinition PerkLocked3Artifact(Self self) {
  return Lock(self, self.At(Trigger::OneTurnKO).Run(self.Process()));
}

ArtifactDefinition PermaLocked1Artifact(Self /*self*/) { return PermanentLock(); }

ArtifactDefinition PermaLocked2Artifact(Self /*self*/) { return PermanentLock(); }

// The numbered column locks share one builder underneath but need a row each, since lookup goes by
// name.
constexpr Entry Entries[] = {
    {ArtifactName::None, NoneArtifact},
    {ArtifactName::Locked, LockedArtifact},
    {ArtifactName::Locked2, Locked2Artifact},
    {ArtifactName::Locked3, Locked3Artifact},
    {ArtifactName::PerkLocked1, PerkLocked1Artifact},
    {ArtifactName::PerkLocked1Alt, PerkLocked1AltArtifact},
    {ArtifactName::PerkLocked2, PerkLocked2Artifact},
    {ArtifactName::PerkLocked2Alt, PerkLocked2AltArtifact},
    {ArtifactName::PerkLocked3, PerkLocked3Artifact},
    {ArtifactName::PermaLocked1, PermaLocked1Artifact},
    {ArtifactName::PermaLocked2, PermaLocked2Artifact},
};

}  // namespace

std::span<const Entry> Locks() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
