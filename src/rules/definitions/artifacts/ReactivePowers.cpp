// Powers that answer to what happens to invaders and artifacts.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/BoardUpheavalTasks.h"
#include "rules/effects/DiceEffectTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/effects/HoneyTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/engine/ArtifactConditions.h"
#include "rules/engine/ControlFlowTasks.h"
#include "rules/engine/EntityValues.h"
#include "rules/engine/LogicConditions.h"
#include "rules/engine/RunConditions.h"

namespace Trovane::Definitions::Artifacts {
namespace {

// Builds powers that hook into tasks already under way, such as deaths, broken shields, spent
// charge and gains of experience. An effect names the task it waits for, If and Unless narrow it
// down, and self.Process() then carries out the card's task list. Effects set after a task add
// consequences, while those set before it change its amount while that can still matter. The
// listed tasks look back to the task that set them off through InvaderOf, NearestArg and
// NearestTask, so such a list depends on being run from within that task.
ArtifactDefinition AsteroidBeltArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .NestedEntity = EntityName::Asteroid,
          .ContextHighlight = Tag::NonToken,
          .NestedTooltips = {Keyword::Token},
          .TaskList = {Spawn(EntityName::Asteroid)},
          .TriggerEffects = {self.After<DestroyEntityTask>().Unless(InvaderIs(Token)).Run(self.Process())}};
}

// Both conditions must hold: the dead invader stood in row 1, and a 75 percent chance came up, so
// about three in four such deaths count. The conditions read the running destroy task directly;
// the task list has to look back for it, because by then the card's own processing is under way.
ArtifactDefinition DeadRingerArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .Cost = 3,
          .ContextHighlight = Tag::BottomRow,
          .TaskList = {Make<DeadRingerTask>(InvaderOf<DestroyEntityTask>())},
          .TriggerEffects = {self.After<DestroyEntityTask>()
                                 .If(Equals(Make<EntityRowValue>(RunningArg(ArgKey::EntityID)), 1))
                                 .If(Make<RandomChanceCondition>(0.75F))
                                 .Run(self.Process())}};
}

/// All that an invader's death brings about happens twice.
ArtifactDefinition DeathRattleArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .Cost = 3,
          .ContextHighlight = Tag::OnDeath,
          .NestedTooltips = {Keyword::OnDestroy},
          // The card's flash is written as the card has it, but the processing of a death raises no moments of its
          // own, so it never fires: the doubling lives in the death's processing, and the card does not light.
          .TriggerEffects = {self.After<ProcessEntityOnDestroyTask>().Run(self.Process())}};
}

// The shielded invader's death effects are processed without a DestroyEntityTask in this list, so
// it gives its death bonus while still standing. The mini die is granted first. The invader is
// taken from the shield task, not from a destroy task.
ArtifactDefinition EctoplasmArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .IsCannotBeTriggered = true,
          .ContextHighlight = Tag::OnDeath,
          .NestedTooltips = {Keyword::MiniDice, Keyword::OnDestroy},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {GainMiniDice(1, self), Make<ProcessEntityOnDestroyTask>(InvaderOf<EntityShieldTask>())},
          .TriggerEffects = {self.At(Trigger::PostTask, ShieldIsBroken()).Run(self.Process())}};
}

// Only artifacts of the column type qualify. The experience is given after the creation, since the
// new artifact must exist to receive its 45.
ArtifactDefinition EldritchTomeArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .NestedTooltips = {Keyword::ArtifactXP},
          .TaskList = {Make<GiveArtifactXPTask>(NearestArg<CreateArtifactTask>(ArgKey::ModelID), 45, self)},
          .TriggerEffects = {self.After<CreateArtifactTask>()
                                 .If(Make<IsArtifactTypeCondition>(RunningArg(ArgKey::ModelID), ArtifactType::Column))
                                 .Run(self.Process())}};
}

// The column is looked up from the dead invader after its destruction, so this relies on its place
// still being readable then, as Dead Ringer does for the row. Token deaths leave no echo dice.
ArtifactDefinition HarvestMoonArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .CommanderUnique = CommanderName::Phantom,
          .NestedTooltips = {Keyword::EchoDice},
          .TaskList = {Make<SpawnEchoDiceInColumnTask>(Make<EntityColumnValue>(InvaderOf<DestroyEntityTask>()))},
          .TriggerEffects = {self.After<DestroyEntityTask>().Unless(InvaderIs(Token)).Run(self.Process())}};
}

// One mini die for each time the charge moment fires; the number is fixed and has no level to
// scale it.
ArtifactDefinition LabTubeArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .IsCannotBeTriggered = true,
          .ContextHighlight = Tag::HasCharge,
          .NestedTooltips = {Keyword::Charge, Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {GainMiniDice(1, self)},
          .TriggerEffects = {self.OnChargeSpent().Run(self.Process())}};
}

// The pending experience task is changed before it pays out, so the Eldritch Tome's 45 would
// arrive as 55. Experience meant for this card itself is left as it is.
ArtifactDefinition MegabrainArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .NestedTooltips = {Keyword::ArtifactXP},
          .TaskList = {Make<ModTask>(ArgKey::Value, Operation::Add, 10, NearestTask<GiveArtifactXPTask>())},
          .TriggerEffects = {self.Before<GiveArtifactXPTask>().Unless(self.Is(ArgKey::ModelID)).Run(self.Process())}};
}

/// It also lets mini dice collect honey.
ArtifactDefinition RoyalJellyArtifact(Self self) {
  // The die follows the collecting of honey, once for each CollectHoneyTask.
  return {.ArtifactType = ArtifactType::Power,
          .CommanderUnique = CommanderName::Hive,
          .NestedTooltips = {Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {GainMiniDice(1, self)},
          .TriggerEffects = {self.After<CollectHoneyTask>().Run(self.Process())}};
}

ArtifactDefinition ToyMakerArtifact(Self self) {
  // Called twice below so that the list holds two separate tasks. The name of the entity is read
  // from the creation that set the card off, not fixed when the definition is built.
  const auto copy = [] { return Spawn(NearestArg<CreateEntityTask>(ArgKey::EntityName)); };
  // Creations of other kinds must not use up the card, which works once and then goes. Its
  // destruction stands last in the list, after both copies and the 6 shop tokens.
  const ValuePtr isBuy = RunningArg(ArgKey::Misc);
  return {.ArtifactType = ArtifactType::Power,
          .IsCannotBeTriggered = true,
          .TaskList = {copy(), copy(), GainShopTokens(6, self), self.Destroy()},
          .TriggerEffects = {self.After<CreateEntityTask>().If(Equals(isBuy, true)).Run(self.Process())}};
}

// Doubles the value before it is given, so a gift of 30 lands as 60 in beast mode. The change is
// run straight from the effect and names no task to alter, whereas Megabrain's sits in a task list
// and has to look for its target.
ArtifactDefinition TwoWolvesArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .CommanderUnique = CommanderName::Hemophage,
          .TriggerEffects = {self.Before<GiveEntityAddedValueTask>()
                                 .If(Make<IsDuringBeastModeCondition>())
                                 .Run(Make<ModTask>(ArgKey::Value, Operation::Multiply, 2))}};
}

/// Half the time an invader keeps the charge that it spends; the effect only lights the card.
ArtifactDefinition VoltaicCoilArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .ContextHighlight = Tag::HasCharge,
          .NestedTooltips = {Keyword::Charge},
          .TriggerEffects = {self.OnChargeSpent().Run(self.Process())}};
}

ArtifactDefinition WormfectionArtifact(Self self) {
  // Both worms are given the coordinate of the destroyed apple. Waiting until after the death
  // means that the apple has been dealt with before they arrive.
  const auto worm = [] { return Spawn(EntityName::Worm, NearestArg<DestroyEntityTask>(ArgKey::Coord)); };
  // The condition tests the invader's name; the apple tag beside it is only for highlighting and
  // does not decide what fires.
  return {.ArtifactType = ArtifactType::Power,
          .Cost = 3,
          .IsCannotBeTriggered = true,
          .NestedEntity = EntityName::Worm,
          .CommanderUnique = CommanderName::Nessie,
          .ContextHighlight = Tag::Apple,
          .TaskList = {worm(), worm()},
          .TriggerEffects = {self.After<DestroyEntityTask>().If(InvaderIs(EntityName::Apple)).Run(self.Process())}};
}

// Each name must stand beside its own factory, as nothing here checks that the two match.
constexpr Entry Entries[] = {
    {ArtifactName::AsteroidBelt, AsteroidBeltArtifact}, {ArtifactName::DeadRinger, DeadRingerArtifact},
    {ArtifactName::DeathRattle, DeathRattleArtifact},   {ArtifactName::Ectoplasm, EctoplasmArtifact},
    {ArtifactName::EldritchTome, EldritchTomeArtifact}, {ArtifactName::HarvestMoon, HarvestMoonArtifact},
    {ArtifactName::LabTube, LabTubeArtifact},           {ArtifactName::Megabrain, MegabrainArtifact},
    {ArtifactName::RoyalJelly, RoyalJellyArtifact},     {ArtifactName::ToyMaker, ToyMakerArtifact},
    {ArtifactName::TwoWolves, TwoWolvesArtifact},       {ArtifactName::VoltaicCoil, VoltaicCoilArtifact},
    {ArtifactName::Wormfection, WormfectionArtifact},
};

}  // namespace

// Hands out a view of the constant table; nothing is built until a caller invokes one of its
// factories.
std::span<const Entry> ReactivePowers() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
