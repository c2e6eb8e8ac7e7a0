// The invaders that the draft offers in every run.

#include "rules/definitions/invaders/Self.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/ChargeTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/effects/ExtraScoringTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/effects/InvaderNeighbourTasks.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ControlFlowTasks.h"

namespace Trovane::Definitions::Invaders {
namespace {

// The move stands in the cost list and the mult in the reward list, so the mult is paid for by
// moving. Putting the move among the rewards would cut that link.
EntityDefinition AirshipEntity(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 20,
          .NestedTooltips = {Keyword::GlobalMult},
          .ContextTags = {Tag::MovingUnit},
          .OnScoreCostTaskList = {self.Move()},
          .OnScoreTaskList = {GainMult(1, self)}};
}

// Recharging is called without a starting charge, unlike for Orchid, so the helper's own default
// applies. Its 1 matches PayCharge(1): one charge buys one asteroid.
EntityDefinition AstromancerEntity(Self self) {
  return Recharging(1, {.Rarity = Legendary,
                        .Cost = 3,
                        .BaseValue = 30,
                        .NestedEntity = EntityName::Asteroid,
                        .NestedTooltips = {Keyword::Charge, Keyword::Token, Keyword::Trigger},
                        .ContextTags = {Tag::HasCharge},
                        .OnScoreCostTaskList = {self.PayCharge(1)},
                        .OnScoreTaskList = {self.Launch(EntityName::Asteroid)}});
}

// Two launches on destruction give two MiniBlobs. The mini dice are a separate effect that runs
// each turn, and only while BlobusMajor is held.
EntityDefinition BlobEntity(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 15,
          .NestedEntity = EntityName::MiniBlob,
          .NestedTooltips = {Keyword::OnDestroy, Keyword::Token, Keyword::MiniDice},
          .ContextTags = {Tag::OnDeath},
          .OnDestroyTaskList = {self.Launch(EntityName::MiniBlob), self.Launch(EntityName::MiniBlob)},
          .TriggerEffects = {self.EveryTurn({GainMiniDice(2, self)}, Holds(ArtifactName::BlobusMajor))}};
}

// Three budge gains always come with its destruction. The attack for all invaders is wrapped in
// If, so the artifact is looked up when the list runs and not when the definition is built.
EntityDefinition BoomerEntity(Self self) {
  return {.Rarity = Common,
          .Cost = 1,
          .BaseValue = 10,
          .NestedTooltips = {Keyword::OnDestroy, Keyword::Budge},
          .ContextTags = {Tag::OnDeath, Tag::GainBudge},
          .OnDestroyTaskList = {GainBudge(self), GainBudge(self), GainBudge(self),
                                If(Holds(ArtifactName::DisruptusMajor), {GiveAttackToAll(self.Value(), self)})}};
}

// The number of mini dice is the current dice power: scoring at a dice power of 4 gives 4. The
// charge is what limits this, at one payment per use.
EntityDefinition BroodmotherEntity(Self self) {
  return Recharging(1, {.Rarity = Uncommon,
                        .Cost = 3,
                        .BaseValue = 15,
                        .NestedTooltips = {Keyword::Charge, Keyword::DiceMult, Keyword::MiniDice},
                        .ContextTags = {Tag::HasCharge, Tag::GainMiniDice},
                        .OnScoreCostTaskList = {self.PayCharge(1)},
                        .OnScoreTaskList = {GainMiniDice(CounterOf(EncounterValue::DicePower), self)}});
}

// Scoring both fills and spends the charge, so Recharging is not used. The order in the cost list
// matters: from empty, four scores leave 4 charges, and the fifth makes 5, pays them and earns the
// 500 attack. Paying before adding would push the reward to the sixth score. MaxCharge must not
// fall below the price.
EntityDefinition EchoEntity(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 100,
          .MaxCharge = 5,
          .HasFullChargeIcon = true,
          .NestedTooltips = {Keyword::Charge},
          .ContextTags = {Tag::HasCharge},
          .OnScoreCostTaskList = {Make<EntityChargeTask>(self, Operation::Add, 1), self.PayCharge(5)},
          .OnScoreTaskList = {self.GainAttack(500)}};
}

// The 10 XP is a literal, separate from the attack of 20, and is handed to all artifacts when the
// invader is destroyed.
EntityDefinition FallenAngelEntity(Self self) {
  return {.Rarity = Rare,
          .Cost = 1,
          .BaseValue = 20,
          .NestedTooltips = {Keyword::OnDestroy, Keyword::ArtifactXP},
          .ContextTags = {Tag::OnDeath},
          .OnDestroyTaskList = {Make<GiveAllArtifactsXPTask>(10, self)}};
}

// GhostTask gets the cell and not the invader, so it works from a place on the grid. One charge is
// paid for each use.
EntityDefinition GhostEntity(Self self) {
  return Recharging(1, {.Rarity = Legendary,
                        .Cost = 3,
                        .BaseValue = 30,
                        .ContextHighlight = Tag::AdjacentOnDeath,
                        .NestedTooltips = {Keyword::Charge, Keyword::OnDestroy},
                        .ContextTags = {Tag::HasCharge},
                        .OnScoreCostTaskList = {self.PayCharge(1)},
                        .OnScoreTaskList = {Make<GhostTask>(self.Cell())}});
}

// It starts with a shield and spends it as the price of the trigger, but only in the bottom row.
// Elsewhere the shield is kept and the artifact is not triggered. The column doubles as the
// artifact position, as it does for the Queen.
EntityDefinition GuardianEntity(Self self) {
  return {.Rarity = Legendary,
          .Cost = 3,
          .BaseValue = 30,
          .IsShielded = true,
          .ContextHighlight = Tag::ArtifactInColumn,
          .NestedTooltips = {Keyword::Shield, Keyword::Trigger},
          .OnScoreCostTaskList = {self.PayWithShieldIf(self.IsInBottomRow())},
          .OnScoreTaskList = {Make<ForceTriggerArtifactAtPositionTask>(self.Column(), self)}};
}

// HiveMindMult is a counter of the encounter and not of one invader, so all Hiveminds raise the
// same number.
EntityDefinition HivemindEntity(Self self) {
  // The counter goes up in the cost list, before the reward reads it, so a Hivemind counts its own
  // score. From 0, three scores give 0.5, 1.0 and 1.5 mult, since each is 50 percent of the new
  // count. PayCharge(0) takes no charge away.
  return {.Rarity = Legendary,
          .Cost = 3,
          .BaseValue = 30,
          .ContextHighlight = Tag::Hivemind,
          .NestedTooltips = {Keyword::GlobalMult},
          .ContextTags = {Tag::Hivemind},
          .OnScoreCostTaskList = {Make<EncounterValueOperationTask>(EncounterValue::HiveMindMult, Operation::Add, 1),
                                  self.PayCharge(0)},
          .OnScoreTaskList = {GainMult(PercentOf(50.0F, CounterOf(EncounterValue::HiveMindMult)), self)}};
}

// Priority(999) sets it far from the default place among turn-start effects, so its order against
// them is deliberate. The task is run straight from the trigger, as an invader has no TaskList
// here.
EntityDefinition LeviathanEntity(Self self) {
  return {.Rarity = Rare,
          .Cost = 3,
          .BaseValue = 100,
          .NestedTooltips = {Keyword::ShopToken},
          .ContextTags = {Tag::WhenTurnBegins},
          .TriggerEffects = {self.OnTurnStart().Priority(999).Run(Make<LeviathanTask>(self))}};
}

// One trigger listens to two tasks, so gaining a budge and then a reroll gives 15 attack twice, 30
// in all. The extra Martians are launched on purchase, and only if JubatusMajor is held at that
// time.
EntityDefinition MartianEntity(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 15,
          .ContextHighlight = Tag::GainBudgeOrChrono,
          .NestedTooltips = {Keyword::Budge, Keyword::Chrono},
          .OnBuyTaskList = {If(Holds(ArtifactName::JubatusMajor),
                               {self.Launch(EntityName::Martian), self.Launch(EntityName::Martian)})},
          .TriggerEffects = {self.After<GainBudgeTask>().Or(After<GainRerollTask>()).Run(self.GainAttack(15))}};
}

// The definition has no tasks or triggers, only Tag::Migo for other rules to find it by. self is
// not needed, so its name is commented out.
EntityDefinition MigoEntity(Self /*self*/) {
  return {.Rarity = Common, .Cost = 1, .BaseValue = 10, .ContextTags = {Tag::Migo}};
}

// Scoring the Mimic does not repeat anything at once. It registers a temporary effect that waits
// for the next invader to score.
EntityDefinition MimicEntity(Self /*self*/) {
  // The free Before and After are used and not those of self, so the effect listens to any
  // invader's scoring. Once limits it to a single use. Until drops it at the end of the turn if it
  // was not used, so a Mimic that scores last does not carry its repeat into the next turn.
  const TriggerEffect repeatNext =
      Before<ScoreEntityTask>().Once().Until(After<ProcessEndTurnTask>()).Run(ScoreAgain(1));
  // The effect is added by OnScoreTaskList and is not listed in TriggerEffects. Listed there, it
  // would be in force without the Mimic having scored.
  return {.Rarity = Rare,
          .Cost = 3,
          .BaseValue = 20,
          .NestedTooltips = {Keyword::Repeat},
          .OnScoreTaskList = {Make<AddTriggerEffectTask>(repeatNext)}};
}

// OculusTask gets the whole invader, from which its position can be read. One charge pays for each
// use, matching the limit given to Recharging.
EntityDefinition OculusEntity(Self self) {
  return Recharging(1, {.Rarity = Legendary,
                        .Cost = 3,
                        .BaseValue = 30,
                        .ContextHighlight = Tag::UnitsToTheRight,
                        .NestedTooltips = {Keyword::Charge},
                        .ContextTags = {Tag::HasCharge},
                        .OnScoreCostTaskList = {self.PayCharge(1)},
                        .OnScoreTaskList = {Make<OculusTask>(self)}});
}

// It starts empty and needs 2 charges, so the shop rarity cannot be bought on the first score. The
// shop token comes from a separate per-turn effect that costs no charge and needs OrchidaeMax.
EntityDefinition OrchidEntity(Self self) {
  return Recharging(2, /*startingCharge=*/0,
                    {.Rarity = Rare,
                     .BaseValue = 20,
                     .NestedTooltips = {Keyword::Charge, Keyword::ShopRarity},
                     .ContextTags = {Tag::HasCharge},
                     .OnScoreCostTaskList = {self.PayCharge(2)},
                     .OnScoreTaskList = {GainShopRarity(5)},
                     .TriggerEffects = {self.EveryTurn({GainShopTokens(1, self)}, Holds(ArtifactName::OrchidaeMax))}});
}

// It follows the same pattern as Airship: the move is the cost and the gain is the reward. Here
// the 10 attack stays with the Pixie itself, so it grows with each paid score.
EntityDefinition PixieEntity(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 15,
          .ContextTags = {Tag::MovingUnit},
          .OnScoreCostTaskList = {self.Move()},
          .OnScoreTaskList = {self.GainAttack(10)}};
}

// The price is the shield, in any row, since the condition is Always. It starts with one shield
// and so can pay once; after that it has to be given a new shield before it earns the 5 mult
// again.
EntityDefinition PulsarEntity(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 20,
          .IsShielded = true,
          .NestedTooltips = {Keyword::Shield, Keyword::GlobalMult},
          .OnScoreCostTaskList = {self.PayWithShieldIf(Always())},
          .OnScoreTaskList = {GainMult(5, self)}};
}

// The budge is given with the invader's cell and not the invader, unlike in Boomer. Two charges
// are the limit and also the price, so each payment empties it.
EntityDefinition RocketeerEntity(Self self) {
  return Recharging(2, {.Rarity = Uncommon,
                        .Cost = 3,
                        .BaseValue = 15,
                        .NestedTooltips = {Keyword::Charge, Keyword::Budge},
                        .ContextTags = {Tag::HasCharge, Tag::GainBudge},
                        .OnScoreCostTaskList = {self.PayCharge(2)},
                        .OnScoreTaskList = {GainBudge(self.Cell())}});
}

// The repeats are added before scoring, since they must be in place when the score starts. The
// count follows dice power: at 3, ScoreAgain gets 3.
EntityDefinition RusherEntity(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 15,
          .NestedTooltips = {Keyword::DiceMult, Keyword::Repeat},
          .TriggerEffects = {self.BeforeScoring().Run(ScoreAgain(CounterOf(EncounterValue::DicePower)))}};
}

// The reward is a shield with no attack amount, given to a random invader, for one charge.
EntityDefinition ShelledEntity(Self self) {
  return Recharging(1, {.Rarity = Uncommon,
                        .Cost = 3,
                        .BaseValue = 15,
                        .NestedTooltips = {Keyword::Charge, Keyword::Shield},
                        .ContextTags = {Tag::HasCharge},
                        .OnScoreCostTaskList = {self.PayCharge(1)},
                        .OnScoreTaskList = {Make<GiveRandomInvaderShieldTask>()}});
}

// The row is checked just before each scoring, so the repeats depend on where the Shooter stands
// at that moment. Above the bottom row it scores without them.
EntityDefinition ShooterEntity(Self self) {
  return {.Rarity = Common,
          .BaseValue = 10,
          .NestedTooltips = {Keyword::Repeat},
          .TriggerEffects = {self.BeforeScoring().If(self.IsInBottomRow()).Run(ScoreAgain(3))}};
}

/// The tray adds to the dice power of its column.
EntityDefinition SpikebugEntity(Self /*self*/) {
  return {.Rarity = Rare, .BaseValue = 20, .NestedTooltips = {Keyword::DiceMult}};
}

// There is no cost list, so SpitterTask is not held back by a charge, shield or move.
EntityDefinition SpitterEntity(Self self) {
  return {.Rarity = Uncommon, .BaseValue = 15, .OnScoreTaskList = {Make<SpitterTask>(self)}};
}

// It is filled once, with 6 charges, and is not wrapped in Recharging. Six scores give 6 times 50,
// or 300 attack, and the sixth payment empties it. The gain is listed before DestroyIfDrained, so
// the last 50 is added while the Sponge is still on the grid.
EntityDefinition SpongeEntity(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 100,
          .MaxCharge = 6,
          .StartingCharge = 6,
          .NestedTooltips = {Keyword::Charge},
          .ContextTags = {Tag::HasCharge},
          .OnScoreCostTaskList = {self.PayCharge(1)},
          .OnScoreTaskList = {self.GainAttack(50), self.DestroyIfDrained()}};
}

// The two effects have different timing: SwarmerTask runs on scoring, while the 10 attack for all
// invaders is given on arrival and only with PluribusMajor.
EntityDefinition SwarmerEntity(Self self) {
  return {.Rarity = Common,
          .Cost = 1,
          .BaseValue = 10,
          .ContextHighlight = Tag::ConnectingSwarmer,
          .OnScoreTaskList = {Make<SwarmerTask>(self)},
          .SpawnTaskList = {If(Holds(ArtifactName::PluribusMajor), {GiveAttackToAll(10, self)})}};
}

// Without LuminosMajor, scoring this invader has no added effect, since both of its scoring steps
// are conditional. The two chronos on destruction need no artifact.
EntityDefinition TimeAngelEntity(Self self) {
  // The condition object is shared by both scoring steps, so the move and the shield hang on the
  // same artifact. It is tested when each step runs, not here.
  const ConditionPtr isLuminous = Holds(ArtifactName::LuminosMajor);
  // The shield is given only if there is none yet, so scoring an already shielded TimeAngel
  // changes nothing about it.
  return {.Rarity = Common,
          .BaseValue = 10,
          .NestedTooltips = {Keyword::OnDestroy, Keyword::Chrono},
          .ContextTags = {Tag::OnDeath, Tag::GainChrono},
          .OnScoreCostTaskList = {If(isLuminous, {self.Move()})},
          .OnScoreTaskList = {If(AllOf({isLuminous, Not(self.IsShielded())}), {Make<EntityShieldTask>(self, true)})},
          .OnDestroyTaskList = {GainChrono(self), GainChrono(self)}};
}

// It gains attack after each invader's destruction, except when that invader is a token. The gain
// is 30 percent of self.Value(): a value of 20 gives 6.
EntityDefinition VengoidEntity(Self self) {
  return {
      .Rarity = Rare,
      .BaseValue = 20,
      .NestedTooltips = {Keyword::Token},
      .ContextTags = {Tag::NonToken},
      .TriggerEffects = {
          self.After<DestroyEntityTask>().Unless(InvaderIs(Token)).Run(self.GainAttack(PercentOf(30, self.Value())))}};
}

// The same dose goes to the Virus and to its neighbours. It is the Virus itself that is passed
// both as target and as source in the first task.
EntityDefinition VirusEntity(Self self) {
  // The dose is an expression on the dice power counter, so it follows the roll: a dice power of 3
  // gives 30 attack. Defining it once keeps the two tasks equal.
  const ValuePtr dose = Times(CounterOf(EncounterValue::DicePower), 10);
  return {.Rarity = Uncommon,
          .BaseValue = 15,
          .ContextHighlight = Tag::Adjacent,
          .NestedTooltips = {Keyword::DiceMult},
          .OnScoreTaskList = {GiveAttack(self, dose, self), Make<IncreaseAttackWithAdjacentTask>(self.Cell(), dose)},
          .TriggerEffects = {self.EveryTurn({GainMiniDice(2, self)}, Holds(ArtifactName::HispidusMajor))}};
}

// Each score launches one VoidRift, with no charge to limit it. The rift is a separate entity, and
// the GlobalMult tooltip is there to explain it.
EntityDefinition VoidSpawnEntity(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 20,
          .NestedEntity = EntityName::VoidRift,
          .NestedTooltips = {Keyword::Token, Keyword::GlobalMult},
          .OnScoreTaskList = {self.Launch(EntityName::VoidRift)}};
}

// One web is launched on each score, and two more if TextumMajor is held, which makes three.
EntityDefinition WeaverEntity(Self self) {
  // The lambda builds a new launch task at every call, so the three webs do not share one task
  // object. It captures by reference, which holds because it is only called before this function
  // returns.
  const auto web = [&] { return self.Launch(EntityName::Web); };
  return {.Rarity = Rare,
          .BaseValue = 20,
          .NestedEntity = EntityName::Web,
          .NestedTooltips = {Keyword::Token},
          .OnScoreTaskList = {web(), If(Holds(ArtifactName::TextumMajor), {web(), web()})}};
}

// The table keeps the builders in this unnamed namespace reachable. Two rows with one name would
// give that invader two definitions, so each EntityName appears once.
constexpr Entry Entries[] = {
    {EntityName::Airship, AirshipEntity},
    {EntityName::Astromancer, AstromancerEntity},
    {EntityName::Blob, BlobEntity},
    {EntityName::Boomer, BoomerEntity},
    {EntityName::Broodmother, BroodmotherEntity},
    {EntityName::Echo, EchoEntity},
    {EntityName::FallenAngel, FallenAngelEntity},
    {EntityName::Ghost, GhostEntity},
    {EntityName::Guardian, GuardianEntity},
    {EntityName::Hivemind, HivemindEntity},
    {EntityName::Leviathan, LeviathanEntity},
    {EntityName::Martian, MartianEntity},
    {EntityName::Migo, MigoEntity},
    {EntityName::Mimic, MimicEntity},
    {EntityName::Oculus, OculusEntity},
    {EntityName::Orchid, OrchidEntity},
    {EntityName::Pixie, PixieEntity},
    {EntityName::Pulsar, PulsarEntity},
    {EntityName::Rocketeer, RocketeerEntity},
    {EntityName::Rusher, RusherEntity},
    {EntityName::Shelled, ShelledEntity},
    {EntityName::Shooter, ShooterEntity},
    {EntityName::Spikebug, SpikebugEntity},
    {EntityName::Spitter, SpitterEntity},
    {EntityName::Sponge, SpongeEntity},
    {EntityName::Swarmer, SwarmerEntity},
    {EntityName::TimeAngel, TimeAngelEntity},
    {EntityName::Vengoid, VengoidEntity},
    {EntityName::Virus, VirusEntity},
    {EntityName::VoidSpawn, VoidSpawnEntity},
    {EntityName::Weaver, WeaverEntity},
};

}  // namespace

// Callers get the rows in the order written above, as a view that lasts as long as the program.
std::span<const Entry> PlainInvaders() { return Entries; }

}  // namespace Trovane::Definitions::Invaders
