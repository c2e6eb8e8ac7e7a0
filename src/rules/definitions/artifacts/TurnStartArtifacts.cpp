// Artifacts that act when a turn begins or the dice are rolled.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/ArtifactChainTasks.h"
#include "rules/effects/ArtifactExchangeTasks.h"
#include "rules/effects/AttackBoostTasks.h"
#include "rules/effects/BoardUpheavalTasks.h"
#include "rules/effects/DiceEffectTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/WindfallTasks.h"
#include "rules/encounter/PanelValues.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/engine/RunConditions.h"

namespace Trovane::Definitions::Artifacts {
namespace {

// The amount is passed as self.Value() and not as a literal, so it follows BaseValue and
// ValuePerLevel: it starts at 1 attack and each level step adds 1.
ArtifactDefinition BabArtifact(Self self) {
  return {.Rarity = Token,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::Attack,
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {GiveAttackToRandom(self.Value(), self)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// Priority(-1) moves this trigger off the default place among the turn-start effects. The boost
// goes to the apple, so its order against effects that move or add units can change the result.
ArtifactDefinition BigAppleArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 100,
          .ValuePerLevel = 100,
          .ValuePerLevelType = Per::Attack,
          .CommanderUnique = CommanderName::Nessie,
          .ContextHighlight = Tag::Apple,
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {Make<GiveAttackToAppleTask>(self.Value(), self)},
          .TriggerEffects = {self.OnTurnStart().Priority(-1).Run(self.ProcessAtTurnStart())}};
}

// It acts on the first roll of the dice and not on rerolls, and so uses After<RollDiceTask> with
// Process where the turn-start artifacts use ProcessAtTurnStart.
ArtifactDefinition BigFridgeArtifact(Self self) {
  // This is an expression that reads the Misc argument of the task being handled, not a bool known
  // at this point. It has a meaning only inside a trigger on RollDiceTask, where that argument
  // tells a reroll from a first roll.
  const ValuePtr isReroll = RunningArg(ArgKey::Misc);
  // Both tasks get 0 as their first argument, so the die that gains the repeats is the one that is
  // frozen for good; keep the two in step. The If on the trigger matters because without it every
  // reroll would add the repeats again: at a value of 3, one roll and two rerolls would give 9
  // instead of 3.
  return {.Rarity = Legendary,
          .BaseValue = 3,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::DicePower,
          .IsCannotBeTriggered = true,
          .ConstellationUnique = ArtifactName::Glacialis,
          .NestedTooltips = {Keyword::BaseDice, Keyword::DiceMult},
          .TaskList = {Make<GiveDiceRepeatTask>(0, self.Value()), Make<PermafreezeDiceTask>(0)},
          .TriggerEffects = {self.After<RollDiceTask>().If(Equals(isReroll, false)).Run(self.Process())}};
}

// The artifact's value goes to Spawn as its third argument, so levels strengthen the spawned
// Hemocyte and not the artifact. The value runs 30, 50, 70 as the level steps add 20 each.
ArtifactDefinition BloodClotArtifact(Self self) {
  return {.Rarity = Rare,
          .Cost = 3,
          .BaseValue = 30,
          .ValuePerLevel = 20,
          .ValuePerLevelType = Per::Attack,
          .NestedEntity = EntityName::Hemocyte,
          .CommanderUnique = CommanderName::Hemophage,
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {Spawn(EntityName::Hemocyte, self, self.Value())},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

/// It also lifts the cap on budge tokens.
ArtifactDefinition BunkerArtifact(Self self) {
  // The gain is the artifact's value times the number of budge tokens held. With 5 tokens, a value
  // of 0.2 gives 1.0, and one level step later 0.4 gives 2.0. With no tokens the gain is 0, so
  // effects that spend budge earlier in the turn start lower it.
  return {.Rarity = Rare,
          .BaseValue = 0.2F,
          .ValuePerLevel = 0.2F,
          .ValuePerLevelType = Per::GlobalMult,
          .CommanderUnique = CommanderName::Mothership,
          .NestedTooltips = {Keyword::Budge, Keyword::GlobalMult},
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {GainMult(Times(self.Value(), CounterOf(EncounterValue::BudgeToken)), self)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// The condition is part of the trigger, so on a turn where it does not hold the artifact does
// nothing at all. TaskList itself is unconditional and would give the mult however it was started.
ArtifactDefinition DoomRitualArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 3,
          .ValuePerLevel = 2,
          .ValuePerLevelType = Per::GlobalMult,
          .NestedTooltips = {Keyword::GlobalMult},
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {GainMult(self.Value(), self)},
          .TriggerEffects = {self.OnTurnStart().If(Make<IsPilotTributeCondition>()).Run(self.ProcessAtTurnStart())}};
}

// The repeat task is run directly by the trigger, with no TaskList between them. It uses the same
// task and the same first argument as BigFridge, but gives the repeats at turn start and does not
// freeze the die.
ArtifactDefinition Engi89Artifact(Self self) {
  // Levels count in halves: 0.5 per level means two level steps add one whole dice power, as the
  // Per2Level type states. From 1, the values run 1, 1.5, 2.
  return {.Rarity = Uncommon,
          .Cost = 3,
          .BaseValue = 1,
          .ValuePerLevel = 0.5F,
          .ValuePerLevelType = Per::DicePowerPer2Level,
          .IsCannotBeTriggered = true,
          .NestedTooltips = {Keyword::BaseDice, Keyword::DiceMult},
          .TriggerEffects = {self.OnTurnStart().Run(Make<GiveDiceRepeatTask>(0, self.Value()))}};
}

// It mirrors BigFridge: it acts before the roll instead of after it, and only when the roll is a
// reroll. Because it runs before, the frozen dice are counted as they stand when the reroll
// starts.
ArtifactDefinition FrostCubesArtifact(Self self) {
  // The expression is read when the trigger is checked, from the roll that is about to happen.
  // Building it here only describes where to look.
  const ValuePtr isReroll = RunningArg(ArgKey::Misc);
  // Repeat runs Process once for each frozen die. With 3 frozen dice and a value of 1, the list
  // runs three times and gives 3 mini dice; with none frozen it gives nothing. The count belongs
  // to the trigger, so a single run of TaskList pays for one die only.
  return {.Rarity = Common,
          .BaseValue = 1,
          .ValuePerLevel = 0.5F,
          .ValuePerLevelType = Per::MiniDicePer2Level,
          .ConstellationUnique = ArtifactName::Glacialis,
          .NestedTooltips = {Keyword::BaseDice, Keyword::Chrono, Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {GainMiniDice(self.Value(), self)},
          .TriggerEffects = {self.Before<RollDiceTask>()
                                 .If(Equals(isReroll, true))
                                 .Run(Repeat(Make<AmountOfFrozenDiceValue>(), {self.Process()}))}};
}

// The third argument of Spawn carries the artifact's value, which is counted in XP here where
// BloodClot passes attack. It starts at 2 and grows by 1 per level step.
ArtifactDefinition GalacticWebArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 2,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::XP,
          .NestedEntity = EntityName::Web,
          .CommanderUnique = CommanderName::Eclipse,
          .NestedTooltips = {Keyword::ArtifactXP},
          .TaskList = {Spawn(EntityName::Web, {}, self.Value())},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// The trigger does not call ProcessAtTurnStart. It hands over to HolySodaTask with the artifact
// and its position, while TaskList holds the reward: 3 mini dice and a mult.
ArtifactDefinition HolySodaArtifact(Self self) {
  // Only the mult grows with level, as 6, 10, 14; the 3 mini dice are a literal. Priority(-99) is
  // one step from Necrophone's -100, which fixes the order of the two at turn start, so a change
  // to either number has to be weighed against the other.
  return {.Rarity = Rare,
          .BaseValue = 6,
          .ValuePerLevel = 4,
          .ValuePerLevelType = Per::GlobalMult,
          .CommanderUnique = CommanderName::Phantom,
          .NestedTooltips = {Keyword::EchoDice, Keyword::MiniDice, Keyword::GlobalMult},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {GainMiniDice(3, self), GainMult(self.Value(), self)},
          .TriggerEffects = {self.OnTurnStart().Priority(-99).Run(Make<HolySodaTask>(self, self.Position()))}};
}

// Two effects share one run: a shield for a random invader, then XP for all artifacts. The shield
// task gets no amount here, so the level affects only the XP.
ArtifactDefinition LeatherbackArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::XP,
          .NestedTooltips = {Keyword::Shield, Keyword::ArtifactXP},
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {Make<GiveRandomInvaderShieldTask>(), Make<GiveAllArtifactsXPTask>(self.Value(), self)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// The task gets the artifact's position, so what it does depends on the slot the artifact sits in.
// The value is passed after it and grows by 2 XP per level step.
ArtifactDefinition LeftHandArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 2,
          .ValuePerLevel = 2,
          .ValuePerLevelType = Per::XP,
          .NestedTooltips = {Keyword::Budge, Keyword::Trigger, Keyword::ArtifactXP},
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {Make<LeftHandTask>(self.Position(), self.Value())},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// The trigger has two steps, and only the second one goes through TaskList. Running the list by
// other means therefore gives the attack without spawning an echo die.
ArtifactDefinition NecrophoneArtifact(Self self) {
  // The spawn requires an empty column, while the attack goes to the bottom invader. The two steps
  // are listed side by side and not nested, so the attack does not hang on a condition stated
  // here. Priority(-100) keeps its order fixed against HolySoda at -99.
  return {.Rarity = Common,
          .BaseValue = 5,
          .ValuePerLevel = 5,
          .ValuePerLevelType = Per::Attack,
          .CommanderUnique = CommanderName::Phantom,
          .ContextHighlight = Tag::HasCharge,
          .NestedTooltips = {Keyword::EchoDice},
          .TaskList = {GiveAttack(self.BottomInvader(), self.Value(), self)},
          .TriggerEffects = {self.OnTurnStart().Priority(-100).Run(
              Make<SpawnEchoDiceInColumnTask>(self.Position(), /*isRequireEmpty=*/true), self.ProcessAtTurnStart())}};
}

// The bomb is spawned before the attack is handed out. The boost is filtered to Token invaders, so
// swapping the two tasks would change which units are on the grid when the filter is applied.
ArtifactDefinition PomegranateArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 50,
          .ValuePerLevel = 50,
          .ValuePerLevelType = Per::Attack,
          .NestedEntity = EntityName::AutoBomb,
          .ContextHighlight = Tag::Token,
          .NestedTooltips = {Keyword::Budge},
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {Spawn(EntityName::AutoBomb), Make<GiveAttackToAllInvadersTask>(self.Value(), Token, self)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// PowerPlantTask receives only self, so the percentage is not passed along as it is for most
// artifacts here. The 30 and the 10 per level step reach the task only through the artifact.
ArtifactDefinition PowerPlantArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 30,
          .ValuePerLevel = 10,
          .ValuePerLevelType = Per::Percent,
          .NestedTooltips = {Keyword::ShopRarity},
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {Make<PowerPlantTask>(self)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// The value and the source are passed to the task, but the choice of targets is not.
// Tag::BottomRow only tells the player where to look, so changing it would not move the effect.
ArtifactDefinition RedHornsArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 5,
          .ValuePerLevel = 5,
          .ValuePerLevelType = Per::Attack,
          .ContextHighlight = Tag::BottomRow,
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {Make<RedHornsTask>(self.Value(), self)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// The value climbs by half a mini die per level step, so two steps are worth one more.
// IsCannotBeTriggered sits beside a normal turn-start trigger, which is still the way the artifact
// acts.
ArtifactDefinition SolarSailArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 1,
          .ValuePerLevel = 0.5F,
          .ValuePerLevelType = Per::MiniDicePer2Level,
          .IsCannotBeTriggered = true,
          .ConstellationUnique = ArtifactName::Nullus,
          .NestedTooltips = {Keyword::MiniDice, Keyword::ShopToken},
          .ContextTags = {Tag::WhenTurnBegins, Tag::GainMiniDice},
          .TaskList = {Make<SolarSailTask>(self.Value(), self)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// The token count is the value itself, so level steps give 1, 2, 3 tokens per turn. The income
// tokens use the same task with a fixed 1.
ArtifactDefinition SteamPipeArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::ShopToken,
          .ConstellationUnique = ArtifactName::Fortuna,
          .NestedTooltips = {Keyword::ShopToken},
          .TaskList = {GainShopTokens(self.Value(), self)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// This one waits for a star to be rolled and not for the turn to begin, so it runs Process.
// Passing self.Value() to the shield task adds attack to the shield, 20 at first; Leatherback
// calls the same task without it.
ArtifactDefinition SunblockArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 20,
          .ValuePerLevel = 10,
          .ValuePerLevelType = Per::Attack,
          .CommanderUnique = CommanderName::Shambler,
          .NestedTooltips = {Keyword::Shield},
          .TaskList = {Make<GiveRandomInvaderShieldTask>(self.Value())},
          .TriggerEffects = {self.OnStarRolled().Run(self.Process())}};
}

// The position is passed first and the attack second. The artifact's slot names the column to work
// on, so moving the artifact to another slot changes which unit is affected.
ArtifactDefinition TeleporterArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 15,
          .ValuePerLevel = 10,
          .ValuePerLevelType = Per::Attack,
          .ContextHighlight = Tag::BottomUnitOfColumn,
          .ContextTags = {Tag::WhenTurnBegins, Tag::MovingUnit},
          .TaskList = {Make<TeleporterTask>(self.Position(), self.Value())},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// The task needs self as well as the value, since the effect is tied to this one artifact. The
// value starts at 2 XP and gains 2 per level step.
ArtifactDefinition TimeCapsuleArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 2,
          .ValuePerLevel = 2,
          .ValuePerLevelType = Per::XP,
          .NestedTooltips = {Keyword::ArtifactXP},
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {Make<TimeCapsuleTask>(self, self.Value())},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// The mult is fractional: 0.5 at first, then 1.0 and 1.5 with the next level steps. Unlike Bunker
// it is multiplied by no counter, so the same level gives the same gain every turn.
ArtifactDefinition TrailPotArtifact(Self self) {
  return {.Rarity = Common,
          .Cost = 1,
          .BaseValue = 0.5F,
          .ValuePerLevel = 0.5F,
          .ValuePerLevelType = Per::GlobalMult,
          .NestedTooltips = {Keyword::GlobalMult},
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {GainMult(self.Value(), self)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// The array shares its name with the table of turn powers, and the unnamed namespace keeps the two
// apart. Each builder has to be declared above the table, since the rows refer to it by name.
constexpr Entry Entries[] = {
    {ArtifactName::Bab, BabArtifact},
    {ArtifactName::BigApple, BigAppleArtifact},
    {ArtifactName::BigFridge, BigFridgeArtifact},
    {ArtifactName::BloodClot, BloodClotArtifact},
    {ArtifactName::Bunker, BunkerArtifact},
    {ArtifactName::DoomRitual, DoomRitualArtifact},
    {ArtifactName::Engi89, Engi89Artifact},
    {ArtifactName::FrostCubes, FrostCubesArtifact},
    {ArtifactName::GalacticWeb, GalacticWebArtifact},
    {ArtifactName::HolySoda, HolySodaArtifact},
    {ArtifactName::Leatherback, LeatherbackArtifact},
    {ArtifactName::LeftHand, LeftHandArtifact},
    {ArtifactName::Necrophone, NecrophoneArtifact},
    {ArtifactName::Pomegranate, PomegranateArtifact},
    {ArtifactName::PowerPlant, PowerPlantArtifact},
    {ArtifactName::RedHorns, RedHornsArtifact},
    {ArtifactName::SolarSail, SolarSailArtifact},
    {ArtifactName::SteamPipe, SteamPipeArtifact},
    {ArtifactName::Sunblock, SunblockArtifact},
    {ArtifactName::Teleporter, TeleporterArtifact},
    {ArtifactName::TimeCapsule, TimeCapsuleArtifact},
    {ArtifactName::TrailPot, TrailPotArtifact},
};

}  // namespace

// The length of the span is taken from the array, so a new row is picked up with no count to
// update.
std::span<const Entry> TurnStartArtifacts() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
