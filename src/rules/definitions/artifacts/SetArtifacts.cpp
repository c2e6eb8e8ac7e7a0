// Artifacts that answer to pairs, triples and quadruples in their own column.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/ArtifactExchangeTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/effects/ExtraScoringTasks.h"
#include "rules/effects/GroupStatusTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/TileTasks.h"
#include "rules/effects/WindfallTasks.h"
#include "rules/engine/EntityValues.h"
#include "rules/engine/GridConditions.h"
#include "rules/engine/LogicConditions.h"

namespace Trovane::Definitions::Artifacts {
namespace {

// Processing comes before destruction because the task list still reads the artifact's value.
// Destroying it makes this a single use: the next triple finds it gone.
ArtifactDefinition BigBangArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 100,
          .ValuePerLevel = 100,
          .ValuePerLevelType = Per::Attack,
          .DiceColumnIndicatorCount = 3,
          .TaskList = {GiveAttackToAll(self.Value(), self)},
          .TriggerEffects = {self.OnTriple().Run(self.Process(), self.Destroy())}};
}

// Chrono is gained three times through separate tasks, and only the shop rarity follows the value.
// Like BigBang, it is spent by its first triple.
ArtifactDefinition BlossomArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 20,
          .ValuePerLevel = 20,
          .ValuePerLevelType = Per::Percent,
          .DiceColumnIndicatorCount = 3,
          .NestedTooltips = {Keyword::Chrono, Keyword::ShopRarity},
          .ContextTags = {Tag::GainChrono},
          .TaskList = {GainChrono(), GainChrono(), GainChrono(), GainShopRarity(self.Value())},
          .TriggerEffects = {self.OnTriple().Run(self.Process(), self.Destroy())}};
}

// Greater than 1 means at least 2: with one budge token nothing happens, with two both are spent
// and the multiplier rises. The price sits in the effect and not in the task list, so anything
// that processes this artifact by another way gains the multiplier without paying.
ArtifactDefinition DecimatorArtifact(Self self) {
  return {
      .Rarity = Rare,
      .BaseValue = 30,
      .ValuePerLevel = 30,
      .ValuePerLevelType = Per::GlobalMult,
      .ConstellationUnique = ArtifactName::Volcanus,
      .DiceColumnIndicatorCount = 2,
      .NestedTooltips = {Keyword::Budge, Keyword::GlobalMult},
      .TaskList = {GainMult(self.Value(), self)},
      .TriggerEffects = {self.OnPair().Run(If(Make<IntGreaterThanCondition>(CounterOf(EncounterValue::BudgeToken), 1),
                                              {SpendBudge(2), self.Process()}))}};
}

// The swap runs before the task list, so DeusExMachinaTask works on the board as the swap has left
// it. That task receives only self, not the value, unlike most of its neighbours.
ArtifactDefinition DeusExMachinaArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 300,
          .ValuePerLevel = 300,
          .ValuePerLevelType = Per::GlobalMult,
          .DiceColumnIndicatorCount = 3,
          .NestedTooltips = {Keyword::BaseDice, Keyword::GlobalMult},
          .TaskList = {Make<DeusExMachinaTask>(self)},
          .TriggerEffects = {self.OnTriple().Unless(DuringMiniDice()).Run(Make<DeusExSwapTask>(self), self.Process())}};
}

// OnPair means at least two dice, so a triple or a quadruple in its column sets it off as well.
// The value is the strength of the shield, not attack.
ArtifactDefinition DustCloudArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 30,
          .ValuePerLevel = 30,
          .ValuePerLevelType = Per::Attack,
          .DiceColumnIndicatorCount = 2,
          .NestedTooltips = {Keyword::Shield},
          .TaskList = {Make<GiveRandomInvaderShieldTask>(self.Value())},
          .TriggerEffects = {self.OnPair().Run(self.Process())}};
}

// The strictest trigger in this table: a triple is not enough. It is not destroyed afterwards, so
// each further quadruple runs it again.
ArtifactDefinition ElixirOfSoulsArtifact(Self self) {
  return {.Rarity = Uncommon,
          .Cost = 3,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::Blank,
          .IsCannotBeTriggered = true,
          .CommanderUnique = CommanderName::Phantom,
          .DiceColumnIndicatorCount = 4,
          .TaskList = {Make<ElixirOfSoulsTask>(self, self.Value())},
          .TriggerEffects = {self.OnQuadruple().Run(self.Process())}};
}

// Acts on the whole column that was scored, using its own position as the column number. Every
// invader there gets the value, not a share of it.
ArtifactDefinition FirewallArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 80,
          .ValuePerLevel = 80,
          .ValuePerLevelType = Per::Attack,
          .ConstellationUnique = ArtifactName::Aegis,
          .DiceColumnIndicatorCount = 2,
          .NestedTooltips = {Keyword::Shield},
          .TaskList = {Make<ShieldAndGiveAttackToAllUnitsInColumnTask>(self.Position(), self.Value())},
          .TriggerEffects = {self.OnPair().Run(self.Process())}};
}

// The tile is built first and the multiplier follows without any condition, so the gain does not
// depend on how the building went.
ArtifactDefinition FourDPrinterArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 0.5F,
          .ValuePerLevel = 0.5F,
          .ValuePerLevelType = Per::GlobalMult,
          .DiceColumnIndicatorCount = 2,
          .NestedTooltips = {Keyword::GlobalMult},
          .TaskList = {Make<BuildRandomTileTask>(), GainMult(self.Value(), self)},
          .TriggerEffects = {self.OnPair().Run(self.Process())}};
}

// The grid is tested before the Migo is spawned. With one tile free, this pair gains nothing and
// the Migo may take the last tile, so it is the next pair that gains. The spawn is outside the If
// and is attempted either way.
ArtifactDefinition FullHouseArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 5,
          .ValuePerLevel = 3,
          .ValuePerLevelType = Per::GlobalMult,
          .DiceColumnIndicatorCount = 2,
          .NestedTooltips = {Keyword::GlobalMult},
          .TaskList = {If(Make<IsGridFullCondition>(), {GainMult(self.Value(), self)}), Spawn(EntityName::Migo)},
          .TriggerEffects = {self.OnPair().Run(self.Process())}};
}

// The gain is a tenth of the value for each point of shop rarity: a value of 1 and a rarity of 30
// give 0.1 x 1 x 30 = 3. With a rarity of 0 it gains nothing.
ArtifactDefinition GreenhouseArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 1,
          .ValuePerLevel = 0.5F,
          .ValuePerLevelType = Per::GlobalMult,
          .DiceColumnIndicatorCount = 2,
          .NestedTooltips = {Keyword::GlobalMult, Keyword::ShopRarity},
          .TaskList = {GainMult(Times(0.1F, Times(self.Value(), CounterOf(EncounterValue::ShopRarity))), self)},
          .TriggerEffects = {self.OnPair().Run(self.Process())}};
}

// Has the same task as BigBang with a smaller value, but a pair is enough and the artifact stays,
// so it can fire again and again.
ArtifactDefinition MeteorShowerArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 5,
          .ValuePerLevel = 5,
          .ValuePerLevelType = Per::Attack,
          .DiceColumnIndicatorCount = 2,
          .TaskList = {GiveAttackToAll(self.Value(), self)},
          .TriggerEffects = {self.OnPair().Run(self.Process())}};
}

// The mini dice exclusion stops a loop: without it, a pair among mini dice would earn further mini
// dice, which could pair up in turn.
ArtifactDefinition MicrobeArtifact(Self self) {
  return {.Rarity = Special,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::MiniDice,
          .DiceColumnIndicatorCount = 2,
          .NestedTooltips = {Keyword::BaseDice, Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {GainMiniDice(self.Value(), self)},
          .TriggerEffects = {self.OnPair().Unless(DuringMiniDice()).Run(self.Process())}};
}

// Shares its task with AcidTown: a pair in its own column scores random invaders in the others.
// The value is the number of invaders, so a level adds one more.
ArtifactDefinition PeashooterArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 3,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::Unit,
          .DiceColumnIndicatorCount = 2,
          .TaskList = {Make<ScoreRandomInvadersOutsideColumnTask>(self.Position(), self.Value(), self)},
          .TriggerEffects = {self.OnPair().Run(self.Process())}};
}

// The rewards are handed out before the artifact is destroyed, as the number of shop tokens is
// read from its value. The single chrono does not grow with levels.
ArtifactDefinition PiggyBankArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::ShopToken,
          .DiceColumnIndicatorCount = 3,
          .NestedTooltips = {Keyword::Chrono, Keyword::ShopToken},
          .ContextTags = {Tag::GainChrono},
          .TaskList = {GainChrono(self), GainShopTokens(self.Value(), self)},
          .TriggerEffects = {self.OnTriple().Run(self.Process(), self.Destroy())}};
}

// PincushionTask is made without arguments, so neither the artifact nor its value is handed over
// here. Read the task itself before changing the base value or the level step.
ArtifactDefinition PincushionArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 2,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::X,
          .DiceColumnIndicatorCount = 2,
          .NestedTooltips = {Keyword::Shield, Keyword::Repeat},
          .TaskList = {Make<PincushionTask>()},
          .TriggerEffects = {self.OnPair().Run(self.Process())}};
}

// Two independent rewards, of which only the attack grows with the value. Mini dice are excluded,
// so their pairs bring no extra chrono.
ArtifactDefinition ProtoshipArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 20,
          .ValuePerLevel = 20,
          .ValuePerLevelType = Per::Attack,
          .DiceColumnIndicatorCount = 2,
          .NestedTooltips = {Keyword::BaseDice, Keyword::Chrono},
          .ContextTags = {Tag::GainChrono},
          .TaskList = {GainChrono(self), GiveAttackToRandom(self.Value(), self)},
          .TriggerEffects = {self.OnPair().Unless(DuringMiniDice()).Run(self.Process())}};
}

// As with Pincushion, the task is given no arguments, so how the value comes into play has to be
// looked up in RatPoisonTask and not here.
ArtifactDefinition RatPoisonArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 2,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::X,
          .CommanderUnique = CommanderName::Nessie,
          .DiceColumnIndicatorCount = 2,
          .ContextHighlight = Tag::Token,
          .NestedTooltips = {Keyword::Token, Keyword::Repeat},
          .TaskList = {Make<RatPoisonTask>()},
          .TriggerEffects = {self.OnPair().Run(self.Process())}};
}

// The shop token is a fixed 1 on every pair, whatever the level; only the multiplier follows the
// value. Pairs of mini dice would otherwise pay tokens too.
ArtifactDefinition RoguePlanetArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::GlobalMult,
          .DiceColumnIndicatorCount = 2,
          .NestedTooltips = {Keyword::BaseDice, Keyword::ShopToken, Keyword::GlobalMult},
          .TaskList = {GainShopTokens(1, self), GainMult(self.Value(), self)},
          .TriggerEffects = {self.OnPair().Unless(DuringMiniDice()).Run(self.Process())}};
}

// Gains budge that Decimator and WingsOfFury can spend. Two pairs here, for example, bring in
// budge twice, against the two tokens that one firing of Decimator costs.
ArtifactDefinition SpaceRockArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 0.5F,
          .ValuePerLevel = 0.5F,
          .ValuePerLevelType = Per::GlobalMult,
          .DiceColumnIndicatorCount = 2,
          .NestedTooltips = {Keyword::Budge, Keyword::GlobalMult},
          .ContextTags = {Tag::GainBudge},
          .TaskList = {GainBudge(self), GainMult(self.Value(), self)},
          .TriggerEffects = {self.OnPair().Run(self.Process())}};
}

// The new Migo's attack is a percentage of the total that the value class reports: at 50 percent,
// a total of 400 gives it 200. The artifact is destroyed only after the spawn, since the
// percentage is read from it.
ArtifactDefinition TitanMigoArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 50,
          .ValuePerLevel = 25,
          .ValuePerLevelType = Per::Percent,
          .NestedEntity = EntityName::Migo,
          .DiceColumnIndicatorCount = 3,
          .ContextHighlight = Tag::NonMigo,
          .TaskList = {Spawn(EntityName::Migo, {}, PercentOf(self.Value(), Make<StengthOfAllNonMigoUnitsValue>()))},
          .TriggerEffects = {self.OnTriple().Run(self.Process(), self.Destroy())}};
}

// The multiplier is gained at the present level and the level comes after, so a level bought now
// pays only from the next pair on. Without budge the gain still happens and the level is skipped.
// Here the price is in the task list, so every way of processing it may spend a token, unlike
// Decimator.
ArtifactDefinition WingsOfFuryArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 6,
          .ValuePerLevel = 6,
          .ValuePerLevelType = Per::GlobalMult,
          .CommanderUnique = CommanderName::Mothership,
          .DiceColumnIndicatorCount = 2,
          .NestedTooltips = {Keyword::GlobalMult, Keyword::Budge},
          .TaskList = {GainMult(self.Value(), self),
                       If(Not(IsOutOf(EncounterValue::BudgeToken)), {SpendBudge(1), Make<LevelUpArtifactTask>(self)})},
          .TriggerEffects = {self.OnPair().Run(self.Process())}};
}

// The names must match their functions by hand, since every function has the same type and the
// compiler cannot tell a swapped pair.
constexpr Entry Entries[] = {
    {ArtifactName::BigBang, BigBangArtifact},           {ArtifactName::Blossom, BlossomArtifact},
    {ArtifactName::Decimator, DecimatorArtifact},       {ArtifactName::DeusExMachina, DeusExMachinaArtifact},
    {ArtifactName::DustCloud, DustCloudArtifact},       {ArtifactName::ElixirOfSouls, ElixirOfSoulsArtifact},
    {ArtifactName::Firewall, FirewallArtifact},         {ArtifactName::FourDPrinter, FourDPrinterArtifact},
    {ArtifactName::FullHouse, FullHouseArtifact},       {ArtifactName::Greenhouse, GreenhouseArtifact},
    {ArtifactName::MeteorShower, MeteorShowerArtifact}, {ArtifactName::Microbe, MicrobeArtifact},
    {ArtifactName::Peashooter, PeashooterArtifact},     {ArtifactName::PiggyBank, PiggyBankArtifact},
    {ArtifactName::Pincushion, PincushionArtifact},     {ArtifactName::Protoship, ProtoshipArtifact},
    {ArtifactName::RatPoison, RatPoisonArtifact},       {ArtifactName::RoguePlanet, RoguePlanetArtifact},
    {ArtifactName::SpaceRock, SpaceRockArtifact},       {ArtifactName::TitanMigo, TitanMigoArtifact},
    {ArtifactName::WingsOfFury, WingsOfFuryArtifact},
};

}  // namespace

// The table is local to this source file, so this function is the way for other code to reach its
// definitions.
std::span<const Entry> SetArtifacts() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
