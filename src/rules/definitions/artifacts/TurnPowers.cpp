// Powers that act when a turn begins or when they arrive, and the income tokens that take a power's slot.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/AttackBoostTasks.h"
#include "rules/effects/BoardUpheavalTasks.h"
#include "rules/effects/DiceEffectTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/effects/GroupStatusTasks.h"
#include "rules/engine/ArtifactValues.h"
#include "rules/engine/EntityConditions.h"

namespace Trovane::Definitions::Artifacts {
namespace {

// The spawn itself sits in TaskList, and the trigger names only ProcessAtTurnStart. Most
// definitions below keep this split, so an effect is changed in its list while its timing is
// changed in TriggerEffects.
ArtifactDefinition ApiaryArtifact(Self self) {
  // The fields are designated initializers, which C++ accepts only in the order the struct
  // declares them. A new field has to go in its proper place in that order, not at the end. Fields
  // left out keep the defaults of ArtifactDefinition.
  return {.ArtifactType = ArtifactType::Power,
          .NestedEntity = EntityName::WorkerBee,
          .CommanderUnique = CommanderName::Hive,
          .NestedTooltips = {Keyword::Budge},
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {Spawn(EntityName::WorkerBee)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// There is no turn trigger here. SpawnTaskList runs Process, so the egg is tied to the moment the
// power arrives and not to the start of each turn.
ArtifactDefinition EggArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .NestedEntity = EntityName::Egg,
          .TaskList = {Spawn(EntityName::Egg)},
          .SpawnTaskList = {self.Process()}};
}

/// It also has the draft deal a spell in place of each card that is used.
ArtifactDefinition GrimoireArtifact(Self self) {
  // The effect that runs here is a gain of one shop token at turn start. IsCannotBeTriggered marks
  // the power as closed to forced triggers, which does not remove its own turn-start trigger.
  return {.ArtifactType = ArtifactType::Power,
          .IsCannotBeTriggered = true,
          .NestedTooltips = {Keyword::ShopToken},
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {GainShopTokens(1, self)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// Three separate level-up tasks are listed instead of one task with a count, so one arrival asks
// for three level-ups. Removing an entry lowers the total by one.
ArtifactDefinition GrowthSerumArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .ContextHighlight = Tag::StarterPerk,
          .TaskList = {Make<LevelUpStarterArtifactTask>(), Make<LevelUpStarterArtifactTask>(),
                       Make<LevelUpStarterArtifactTask>()},
          .SpawnTaskList = {self.Process()}};
}

/// With it the Kraken rolls a fifth die.
ArtifactDefinition HydraHeadArtifact(Self /*self*/) {
  // The task goes straight into SpawnTaskList and TaskList stays unset, so this power has no list
  // for Process to work from. Nothing here needs the owner, which is why the parameter name is
  // commented out.
  return {.ArtifactType = ArtifactType::Power,
          .Cost = 3,
          .CommanderUnique = CommanderName::Kraken,
          .NestedTooltips = {Keyword::BaseDice},
          .SpawnTaskList = {Make<HydraHeadTask>()}};
}

// The three income tokens share ArtifactFamily::Income and the same gain of one shop token per
// turn start. This one alone sets Rarity, to Special; the other two take the default.
ArtifactDefinition IncomeArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Token,
          .Rarity = Special,
          .NestedTooltips = {Keyword::ShopToken},
          .TaskList = {GainShopTokens(1, self)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())},
          .Family = ArtifactFamily::Income};
}

// It pays the same single token as IncomeArtifact but has its own ArtifactName, so the two count
// as different artifacts of one family. A change to the payout has to be made in each of the three
// builders.
ArtifactDefinition Income2Artifact(Self self) {
  return {.ArtifactType = ArtifactType::Token,
          .NestedTooltips = {Keyword::ShopToken},
          .TaskList = {GainShopTokens(1, self)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())},
          .Family = ArtifactFamily::Income};
}

// The family field ties it to the other two income tokens. Without it the token would still pay,
// but would no longer be grouped with them.
ArtifactDefinition Income3Artifact(Self self) {
  return {.ArtifactType = ArtifactType::Token,
          .NestedTooltips = {Keyword::ShopToken},
          .TaskList = {GainShopTokens(1, self)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())},
          .Family = ArtifactFamily::Income};
}

// The three shop tokens are listed ahead of LandlordTask, so the income comes before whatever the
// task does to the board. The MovingUnit tag belongs to that second step.
ArtifactDefinition LandlordArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .NestedTooltips = {Keyword::ShopToken},
          .ContextTags = {Tag::WhenTurnBegins, Tag::MovingUnit},
          .TaskList = {GainShopTokens(3, self), Make<LandlordTask>()},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// The 6 in PositionArtifactValue picks the slot whose artifact gains the level, and Tag::Slot6
// highlights the same slot for the player. Change both together, or the highlight will point at a
// different artifact from the one that levels up.
ArtifactDefinition LastTrainArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .ContextHighlight = Tag::Slot6,
          .TaskList = {Make<LevelUpArtifactTask>(Make<PositionArtifactValue>(6))},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

/// It also lets unspent shop tokens be kept.
ArtifactDefinition MoonBeamArtifact(Self self) {
  // The gain is a value expression built from the shop token counter, not a number fixed when the
  // definition is made. At a factor of 1.0, holding 7 tokens gives a gain of 7, and holding none
  // gives 0.
  return {.ArtifactType = ArtifactType::Power,
          .ContextHighlight = Tag::BottomRow,
          .NestedTooltips = {Keyword::ShopToken, Keyword::GlobalMult},
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {GainMult(Times(1.0F, CounterOf(EncounterValue::ShopToken)), self)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// Spawn gets an empty second argument and a fixed 490 as its third. The number is a literal
// because this power sets no BaseValue to read it from.
ArtifactDefinition NemesisArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .NestedEntity = EntityName::AutoBomb,
          .NestedTooltips = {Keyword::Budge},
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {Spawn(EntityName::AutoBomb, {}, 490)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

/// It burns up in place of the last heart, and leaves three hearts and a new power.
ArtifactDefinition PhoenixAshArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .Rarity = Special,
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// SeraphimTask takes no arguments, so neither the owner nor a value reaches it from here. The
// bottom-row highlight and the Shield tooltip only describe the effect and do not steer it.
ArtifactDefinition SeraphimArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .ContextHighlight = Tag::BottomRow,
          .NestedTooltips = {Keyword::Shield},
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {Make<SeraphimTask>()},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// The same task is listed twice, so one arrival runs it two times. As with the egg, the work hangs
// on SpawnTaskList and does not recur at turn start.
ArtifactDefinition StrangePortalArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .NestedTooltips = {Keyword::Warped},
          .TaskList = {Make<StrangePortalTask>(), Make<StrangePortalTask>()},
          .SpawnTaskList = {self.Process()}};
}

// The Unless condition stops supply drops from piling up. If last turn's drop is still on the
// grid, the trigger is skipped; once it is gone, the next turn start spawns a new one. The check
// sits on the trigger and not in TaskList, so running the list by itself spawns without looking at
// the grid.
ArtifactDefinition SupplyDropArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .NestedEntity = EntityName::SupplyDrop,
          .TaskList = {Spawn(EntityName::SupplyDrop)},
          .TriggerEffects = {self.OnTurnStart()
                                 .Unless(Make<DoesEntityExistOnGridCondition>(EntityName::SupplyDrop))
                                 .Run(self.ProcessAtTurnStart())}};
}

// The trigger runs its two steps directly, the flash and then the task, and TaskList stays unset.
// Elsewhere the trigger goes through ProcessAtTurnStart, so here the flash has to be asked for by
// name.
ArtifactDefinition TableflipperArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .Cost = 3,
          .IsCannotBeTriggered = true,
          .CommanderUnique = CommanderName::Grandmaster,
          .ContextHighlight = Tag::OnBoughtOnSpawn,
          .ContextTags = {Tag::WhenTurnBegins},
          .TriggerEffects = {self.OnTurnStart().Run(self.Flash(), Make<TableflipperTask>(self))}};
}

// ThornCrestTask receives self, so it knows which artifact is acting. No amount is passed and no
// BaseValue is set, so there is nothing to tune in this definition.
ArtifactDefinition ThornCrestArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .NestedTooltips = {Keyword::ShopRarity},
          .ContextTags = {Tag::WhenTurnBegins},
          .TaskList = {Make<ThornCrestTask>(self)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// One run gives one budge and one chrono, in that order, and both name this power as their source.
// The GainBudge tag covers only the first of the two.
ArtifactDefinition TimekeeperArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .Cost = 3,
          .NestedTooltips = {Keyword::Budge, Keyword::GlobalMult},
          .ContextTags = {Tag::WhenTurnBegins, Tag::GainBudge},
          .TaskList = {GainBudge(self), GainChrono(self)},
          .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}};
}

// Each row pairs a name with a builder function that is named but not called, so no definition is
// built until a reader of the table calls it with a Self. A new power needs both a builder above
// and a row here, since the table is the only way out of this unnamed namespace.
constexpr Entry Entries[] = {
    {ArtifactName::Apiary, ApiaryArtifact},
    {ArtifactName::Egg, EggArtifact},
    {ArtifactName::Grimoire, GrimoireArtifact},
    {ArtifactName::GrowthSerum, GrowthSerumArtifact},
    {ArtifactName::HydraHead, HydraHeadArtifact},
    {ArtifactName::Income, IncomeArtifact},
    {ArtifactName::Income2, Income2Artifact},
    {ArtifactName::Income3, Income3Artifact},
    {ArtifactName::Landlord, LandlordArtifact},
    {ArtifactName::LastTrain, LastTrainArtifact},
    {ArtifactName::MoonBeam, MoonBeamArtifact},
    {ArtifactName::Nemesis, NemesisArtifact},
    {ArtifactName::PhoenixAsh, PhoenixAshArtifact},
    {ArtifactName::Seraphim, SeraphimArtifact},
    {ArtifactName::StrangePortal, StrangePortalArtifact},
    {ArtifactName::SupplyDrop, SupplyDropArtifact},
    {ArtifactName::Tableflipper, TableflipperArtifact},
    {ArtifactName::ThornCrest, ThornCrestArtifact},
    {ArtifactName::Timekeeper, TimekeeperArtifact},
};

}  // namespace

// The span is a view and copies nothing. It stays valid for the whole run because Entries has
// static storage.
std::span<const Entry> TurnPowers() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
