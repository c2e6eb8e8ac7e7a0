// Tokens and special invaders: they are never drafted, but spawned by cards, commanders and pilots.

#include "rules/definitions/invaders/Self.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/effects/HoneyTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/encounter/DiceConditions.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/engine/ArtifactValues.h"
#include "rules/engine/EntityValues.h"

namespace Trovane::Definitions::Invaders {
namespace {

// Outside a pair the cost is unpaid, so it stays on the board and gives no mini dice. During a
// pair it dies first and the 3 mini dice follow.
EntityDefinition AppleEntity(Self self) {
  // Designated initialisers must keep the order in which the fields are declared, and a field left
  // out keeps its default. This holds for each definition below.
  return {.Rarity = Special,
          .BaseValue = 10,
          .NestedTooltips = {Keyword::MiniDice},
          .ContextTags = {Tag::Apple},
          .OnScoreCostTaskList = {self.PayIf(Make<IsDuringPairOfDiceCondition>(Arg()), self.PayWithLife())},
          .OnScoreTaskList = {GainMiniDice(3, self)}};
}

// Columns and artifact positions count alike, so an asteroid that scores in column 3 triggers the
// artifact at position 3. It has already died by then, and the column is the one that it died in.
EntityDefinition AsteroidEntity(Self self) {
  return {.Rarity = Token,
          .BaseValue = 10,
          .NestedTooltips = {Keyword::Trigger},
          .OnScoreCostTaskList = self.PayWithLife(),
          .OnScoreTaskList = {Make<ForceTriggerArtifactAtPositionTask>(self.Column(), self)}};
}

EntityDefinition AutoBombEntity(Self self) {
  return {.Rarity = Token,
          .BaseValue = 10,
          .NestedTooltips = {Keyword::Budge},
          .ContextTags = {Tag::GainBudge},
          .OnScoreCostTaskList = self.PayWithLife(),
          .OnScoreTaskList = {GainBudge(self)}};
}

// Each score adds a fifth of its current attack, so gains compound: 100 becomes 120, and the next
// gain is 24. Its death launches another cat that carries its attack over as added attack, so
// destroying it does not get rid of what it has grown to.
EntityDefinition BlackCatEntity(Self self) {
  return {.Rarity = Special,
          .BaseValue = 10,
          .IsNegative = true,
          .OnScoreTaskList = {self.GainAttack(PercentOf(20.0F, self.Value()))},
          .OnDestroyTaskList = {self.Launch(EntityName::BlackCat, self.Value())}};
}

// The price has no condition, so its first score pays with its life and gives both rewards.
EntityDefinition BlobBombEntity(Self self) {
  return {.Rarity = Token,
          .BaseValue = 10,
          .Kin = EntityName::Blob,
          .NestedTooltips = {Keyword::Budge, Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice},
          .OnScoreCostTaskList = self.PayWithLife(),
          .OnScoreTaskList = {GainMiniDice(3), GainBudge(self)}};
}

// This is a bare `If`, not `PayIf`: outside a pair nothing happens and the cost is not marked as
// unpaid. It also dies without `PayCharge(0)`, so its death does not count as a payment of charge.
EntityDefinition CoralEntity(Self self) {
  return {.Rarity = Token,
          .BaseValue = 10,
          .IsNegative = true,
          .OnScoreCostTaskList = {If(Make<IsDuringPairOfDiceCondition>(Arg()), {self.Destroy()})}};
}

/// It is worth only what its egg was.
EntityDefinition DragonEntity(Self self) {
  // With a base of 0, its attack comes from the added attack that the egg hands over and from
  // later gains. An attack of 300 gives 3 mult as the turn ends.
  return {.Rarity = Special,
          .BaseValue = 0,
          .NestedTooltips = {Keyword::GlobalMult},
          .TriggerEffects = {self.During<ProcessEndTurnTask>().Run(GainMult(PercentOf(1, self.Value()), self))}};
}

// The 8 in the condition must match `MaxCharge`: with a lower maximum the charge could not reach
// it and the egg would not hatch. The check is made at the start of a turn, and the egg is
// destroyed before the dragon is launched from its cell. The egg's attack goes along as added
// attack, so an egg of 100 leaves a dragon of 100.
EntityDefinition EggEntity(Self self) {
  return {.Rarity = Special,
          .BaseValue = 100,
          .MaxCharge = 8,
          .IsRecharging = true,
          .TriggerEffects = {self.OnTurnStart()
                                 .If(Equals(Make<EntityChargeValue>(self), 8))
                                 .Run(self.Destroy(), self.Launch(EntityName::Dragon, self.Value()))}};
}

// It works like the coral but needs a triple: until then it stays, and its cost is not marked as
// unpaid.
EntityDefinition GlitchBombEntity(Self self) {
  return {.Rarity = Token,
          .BaseValue = 1000,
          .IsNegative = true,
          .OnScoreCostTaskList = {If(Make<IsDuringTripleOfDiceCondition>(Arg()), {self.Destroy()})}};
}

// Unlike the coral, it uses `PayIf`, so outside a pair its cost is unpaid. It has no on-score
// list: paying with its life is all that it does.
EntityDefinition HemocyteEntity(Self self) {
  return {.Rarity = Special,
          .BaseValue = 10,
          .OnScoreCostTaskList = {self.PayIf(Make<IsDuringPairOfDiceCondition>(Arg()), self.PayWithLife())}};
}

EntityDefinition MiniBlobEntity(Self self) {
  return {.Rarity = Token,
          .BaseValue = 10,
          .Kin = EntityName::Blob,
          .NestedTooltips = {Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice},
          .OnScoreCostTaskList = self.PayWithLife(),
          .OnScoreTaskList = {GainMiniDice(2, self)}};
}

// It dies whether or not there is a budge to spend. The check guards just the spending, so with
// none left the puppet still goes and nothing is marked as unpaid.
EntityDefinition PuppetEntity(Self self) {
  return {.Rarity = Token,
          .BaseValue = 10,
          .IsNegative = true,
          .NestedTooltips = {Keyword::Budge},
          .OnScoreCostTaskList = {self.Destroy(), If(Not(IsOutOf(EncounterValue::BudgeToken)), {SpendBudge(1)})}};
}

// Without a triple the cost is unpaid and the drop stays for a later score. Budge and chrono come
// as three tasks each, while the shop tokens are a single task for 3.
EntityDefinition SupplyDropEntity(Self self) {
  return {.Rarity = Token,
          .BaseValue = 30,
          .NestedTooltips = {Keyword::Budge, Keyword::Chrono, Keyword::ShopToken},
          .ContextTags = {Tag::GainMiniDice, Tag::GainBudge, Tag::GainChrono},
          .OnScoreCostTaskList = {self.PayIf(Make<IsDuringTripleOfDiceCondition>(Arg()), self.PayWithLife())},
          .OnScoreTaskList = {GainBudge(self), GainBudge(self), GainBudge(self), GainChrono(self), GainChrono(self),
                              GainChrono(self), GainShopTokens(3, self)}};
}

EntityDefinition VoidRiftEntity(Self self) {
  return {.Rarity = Token,
          .BaseValue = 10,
          .NestedTooltips = {Keyword::GlobalMult},
          .OnScoreCostTaskList = self.PayWithLife(),
          .OnScoreTaskList = {GainMult(1, self)}};
}

// `experience` is built up front but handed just to the task behind the `Holds` check, so the
// Galactic Web is not asked for its value when the run lacks it. The web has died by the time its
// rewards run, which is why the adjacent task gets its cell and the experience goes by its column.
EntityDefinition WebEntity(Self self) {
  const ValuePtr experience = Make<ArtifactCurrentValue>(Make<ArtifactFromNameValue>(ArtifactName::GalacticWeb));
  return {.Rarity = Token,
          .BaseValue = 10,
          .ContextHighlight = Tag::AdjacentNonToken,
          .OnScoreCostTaskList = self.PayWithLife(),
          .OnScoreTaskList = {
              Make<IncreaseAttackWithAdjacentTask>(self.Cell(), self.Value(), /*isNonToken=*/true),
              If(Holds(ArtifactName::GalacticWeb),
                 {Make<GiveArtifactXPTask>(Make<PositionArtifactValue>(self.Column()), experience, self)})}};
}

// The honey task is given the cell, not the bee, because the bee has already paid with its life.
EntityDefinition WorkerBeeEntity(Self self) {
  return {.Rarity = Token,
          .BaseValue = 60,
          .CommanderUnique = CommanderName::Hive,
          .NestedTooltips = {Keyword::Budge},
          .ContextTags = {Tag::GainBudge},
          .OnScoreCostTaskList = self.PayWithLife(),
          .OnScoreTaskList = {Make<CollectRandomHoneyTask>(self.Cell()), GainBudge(self)}};
}

EntityDefinition WormEntity(Self self) {
  return {.Rarity = Token,
          .BaseValue = 10,
          .CommanderUnique = CommanderName::Nessie,
          .NestedTooltips = {Keyword::ShopToken, Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice},
          .OnScoreCostTaskList = self.PayWithLife(),
          .OnScoreTaskList = {GainShopTokens(1, self), GainMiniDice(2, self)}};
}

// A new invader needs a row here as well as its function, since the functions are private to this
// file and are reached through this table. Names and functions are paired by hand, and a wrong
// pairing would still compile.
constexpr Entry Entries[] = {
    {EntityName::Apple, AppleEntity},
    {EntityName::Asteroid, AsteroidEntity},
    {EntityName::AutoBomb, AutoBombEntity},
    {EntityName::BlackCat, BlackCatEntity},
    {EntityName::BlobBomb, BlobBombEntity},
    {EntityName::Coral, CoralEntity},
    {EntityName::Dragon, DragonEntity},
    {EntityName::Egg, EggEntity},
    {EntityName::GlitchBomb, GlitchBombEntity},
    {EntityName::Hemocyte, HemocyteEntity},
    {EntityName::MiniBlob, MiniBlobEntity},
    {EntityName::Puppet, PuppetEntity},
    {EntityName::SupplyDrop, SupplyDropEntity},
    {EntityName::VoidRift, VoidRiftEntity},
    {EntityName::Web, WebEntity},
    {EntityName::WorkerBee, WorkerBeeEntity},
    {EntityName::Worm, WormEntity},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole program.
std::span<const Entry> SummonedInvaders() { return Entries; }

}  // namespace Trovane::Definitions::Invaders
