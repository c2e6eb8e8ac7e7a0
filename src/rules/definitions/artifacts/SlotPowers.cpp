// The six powers that each follow the artifact in one column slot. All but the Duoprism burn a budge to do so.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/ArtifactChainTasks.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/AttackBoostTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/engine/ArtifactValues.h"

namespace Trovane::Definitions::Artifacts {
namespace {

/// The artifact at `position` has just been triggered.
EffectBuilder OnTriggerAt(Self self, int position) {
  // Both conditions must hold: the ModelID of the running task resolves to this position, and its
  // IsTriggered argument is true, so an artifact processed with the flag false does not match. No
  // Run is attached here, which lets callers add a further condition before they pick the tasks.
  return self.After<ProcessArtifactTask>()
      .If(Equals(Make<ArtifactPositionValue>(RunningArg(ArgKey::ModelID)), position))
      .If(Equals(RunningArg(ArgKey::IsTriggered), true));
}

// Adds the budge gate to the slot filter and then processes the power itself. The gate sits on the
// effect, so with no BudgeToken left the task list is not started by this route at all.
TriggerEffect FollowWhileBudgesLast(Self self, int position) {
  return OnTriggerAt(self, position).Unless(IsOutOf(EncounterValue::BudgeToken)).Run(self.Process());
}

// No SpendBudge stands in this list, unlike in the other four budge powers; everything after the
// match is left to UniverseTask, which receives the power itself.
ArtifactDefinition UniverseArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .ContextHighlight = Tag::Slot1,
          .NestedTooltips = {Keyword::WhenTrigger, Keyword::Budge, Keyword::Trigger},
          .TaskList = {Make<UniverseTask>(self)},
          .TriggerEffects = {FollowWhileBudgesLast(self, 1)}};
}

/// The second run is part of processing an artifact; the effect only lights the card.
ArtifactDefinition DuoprismArtifact(Self self) {
  // Calls OnTriggerAt directly, so an empty budge counter does not hold it back. Process finds no
  // tasks to run, as TaskList is left out.
  return {.ArtifactType = ArtifactType::Power,
          .ContextHighlight = Tag::Slot2,
          .NestedTooltips = {Keyword::WhenTrigger},
          .TriggerEffects = {OnTriggerAt(self, 2).Run(self.Process())}};
}

// The budge is paid before the boost, and the gate in FollowWhileBudgesLast has already found one
// to pay with.
ArtifactDefinition TrisolarisArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .BaseValue = 100,
          .ContextHighlight = Tag::Slot3,
          .NestedTooltips = {Keyword::WhenTrigger, Keyword::Budge},
          .TaskList = {SpendBudge(1), Make<IncreaseAttackOfAllUnitsByPercentTask>(self, 10)},
          .TriggerEffects = {FollowWhileBudgesLast(self, 3)}};
}

// The number of dice is the literal 6, so levels do not change it.
ArtifactDefinition QuadrupedArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .ContextHighlight = Tag::Slot4,
          .NestedTooltips = {Keyword::WhenTrigger, Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {SpendBudge(1), GainMiniDice(6, self)},
          .TriggerEffects = {FollowWhileBudgesLast(self, 4)}};
}

// The factor compounds: two follows in one turn scale the multiplier by 1.2 x 1.2 = 1.44, not 1.4,
// and burn two budges.
ArtifactDefinition PentagramArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .ContextHighlight = Tag::Slot5,
          .NestedTooltips = {Keyword::WhenTrigger, Keyword::Budge, Keyword::GlobalMult},
          .TaskList = {SpendBudge(1), MultiplyMult(1.2F, self)},
          .TriggerEffects = {FollowWhileBudgesLast(self, 5)}};
}

// The experience is 5 times the ActNumber counter, so 5 in act 1 and 15 in act 3.
ArtifactDefinition HexafoilArtifact(Self self) {
  return {
      .ArtifactType = ArtifactType::Power,
      .ContextHighlight = Tag::Slot6,
      .NestedTooltips = {Keyword::WhenTrigger, Keyword::ArtifactXP},
      .TaskList = {SpendBudge(1), Make<GiveAllArtifactsXPTask>(Times(5, CounterOf(EncounterValue::ActNumber)), self)},
      .TriggerEffects = {FollowWhileBudgesLast(self, 6)}};
}

// Pairs a name with its builder. The order here does not set the slot; the number that a builder
// passes to its trigger does, and it must agree with the Slot tag beside it.
constexpr Entry Entries[] = {
    {ArtifactName::Universe, UniverseArtifact},     {ArtifactName::Duoprism, DuoprismArtifact},
    {ArtifactName::Trisolaris, TrisolarisArtifact}, {ArtifactName::Quadruped, QuadrupedArtifact},
    {ArtifactName::Pentagram, PentagramArtifact},   {ArtifactName::Hexafoil, HexafoilArtifact},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run of the program.
std::span<const Entry> SlotPowers() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
