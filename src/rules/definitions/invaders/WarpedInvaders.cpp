// The warped twins, which the draft now and then offers in place of a plain invader.

#include "rules/definitions/invaders/Self.h"
#include "rules/effects/ArtifactChainTasks.h"
#include "rules/effects/ChargeTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/effects/ExtraScoringTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/effects/InvaderNeighbourTasks.h"
#include "rules/effects/WindfallTasks.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ArtifactValues.h"
#include "rules/engine/ControlFlowTasks.h"
#include "rules/engine/EntityConditions.h"
#include "rules/engine/MarkerTasks.h"

namespace Trovane::Definitions::Invaders {
namespace {

// The move stands in the cost list so that it comes before the reward. The reward multiplies the
// mult instead of adding to it: 20 becomes 22.
EntityDefinition WarpedAirshipEntity(Self self) {
  return {.Rarity = Warped,
          .BaseValue = 20,
          .NestedTooltips = {Keyword::GlobalMult},
          .ContextTags = {Tag::MovingUnit},
          .OnScoreCostTaskList = {self.Move()},
          .OnScoreTaskList = {MultiplyMult(1.1F, self)}};
}

// It starts empty and each score costs the whole store. Gaining one charge a turn, it goes 0, 1,
// 2, 3 and can then pay. With 2 charges the payment fails and the starter artifact does not level
// up.
EntityDefinition WarpedAstromancerEntity(Self self) {
  return Recharging(3, /*startingCharge=*/0,
                    {.Rarity = Warped,
                     .Cost = 3,
                     .BaseValue = 30,
                     .NestedTooltips = {Keyword::Charge},
                     .ContextTags = {Tag::HasCharge},
                     .OnScoreCostTaskList = {self.PayCharge(3)},
                     .OnScoreTaskList = {Make<LevelUpStarterArtifactTask>()}});
}

// The two effects are separate because just the second depends on Blobus Major. Each goes through
// `EveryTurn`, so the Sky Arbiter doubles both: two blob bombs and, with Blobus Major, two lots of
// 2 mini dice.
EntityDefinition WarpedBlobEntity(Self self) {
  return {.Rarity = Warped,
          .BaseValue = 15,
          .NestedEntity = EntityName::BlobBomb,
          .NestedTooltips = {Keyword::Budge, Keyword::MiniDice},
          .ContextTags = {Tag::WhenTurnBegins},
          .TriggerEffects = {self.EveryTurn({self.Launch(EntityName::BlobBomb)}),
                             self.EveryTurn({GainMiniDice(2, self)}, Holds(ArtifactName::BlobusMajor))}};
}

/// While it lives, the death of any invader but a token gives a budge.
EntityDefinition WarpedBoomerEntity(Self self) {
  // The on-destroy list answers its own death, not that of others. With Disruptus Major held, it
  // hands its attack to the rest, so one that dies with 40 passes on 40.
  return {.Rarity = Warped,
          .Cost = 1,
          .BaseValue = 10,
          .ContextHighlight = Tag::NonToken,
          .NestedTooltips = {Keyword::OnDestroy, Keyword::Budge},
          .ContextTags = {Tag::OnDeath, Tag::GainBudge},
          .OnDestroyTaskList = {If(Holds(ArtifactName::DisruptusMajor), {GiveAttackToAll(self.Value(), self)})}};
}

// The second argument is read when the task runs and grows with the dice: a `DicePower` of 4 gives
// 12. Its own column is left out of the choice. With room for one charge, it can pay once for each
// charge regained.
EntityDefinition WarpedBroodmotherEntity(Self self) {
  return Recharging(1, {.Rarity = Warped,
                        .Cost = 3,
                        .BaseValue = 15,
                        .NestedTooltips = {Keyword::Charge, Keyword::DiceMult},
                        .ContextTags = {Tag::HasCharge},
                        .OnScoreCostTaskList = {self.PayCharge(1)},
                        .OnScoreTaskList = {Make<ScoreRandomInvadersOutsideColumnTask>(
                            self.Column(), Times(3, CounterOf(EncounterValue::DicePower)), self)}});
}

/// Every invader pays from its charge before paying from its own.
EntityDefinition WarpedEchoEntity(Self self) {
  // The trigger replaces the charge instead of adding to it, so 0 or 2 left over both become 3.
  // That is why it is not built with `Recharging`, which gives back one a turn. The 3 stands in
  // three places and has to be changed in all of them.
  return {.Rarity = Warped,
          .BaseValue = 100,
          .MaxCharge = 3,
          .StartingCharge = 3,
          .ContextHighlight = Tag::HasCharge,
          .NestedTooltips = {Keyword::Charge},
          .ContextTags = {Tag::HasCharge},
          .TriggerEffects = {self.OnTurnStart().Run(Make<EntityChargeTask>(self, Operation::Replace, 3))}};
}

/// While it lives, the death of any invader but a token gives the artifacts experience.
EntityDefinition WarpedFallenAngelEntity(Self /*self*/) {
  // The parameter has no name because nothing in this definition refers to the invader, but it
  // must stay to match the signature in `Entry`.
  return {.Rarity = Warped,
          .Cost = 1,
          .BaseValue = 20,
          .ContextHighlight = Tag::NonToken,
          .NestedTooltips = {Keyword::OnDestroy, Keyword::ArtifactXP},
          .ContextTags = {Tag::OnDeath}};
}

// The spawn list adds its own attack to itself, which doubles it: 30 becomes 60. On death it
// launches another of its kind with its attack as added attack. That one has the same two lists,
// so the attack keeps growing from one death to the next.
EntityDefinition WarpedGhostEntity(Self self) {
  return {.Rarity = Warped,
          .Cost = 3,
          .BaseValue = 30,
          .NestedTooltips = {Keyword::OnDestroy},
          .ContextTags = {Tag::OnDeath, Tag::OnBoughtOnSpawn},
          .SpawnTaskList = {self.GainAttack(self.Value())},
          .OnDestroyTaskList = {self.Launch(EntityName::WarpedGhost, self.Value())}};
}

// The shield is the price, and it can be spent just in the bottom row. Anywhere else, or once the
// shield is gone, the cost is unpaid and the 9 mini dice are not given. It needs a new shield
// before it can pay again.
EntityDefinition WarpedGuardianEntity(Self self) {
  return {.Rarity = Warped,
          .Cost = 3,
          .BaseValue = 30,
          .IsShielded = true,
          .NestedTooltips = {Keyword::Shield, Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice},
          .OnScoreCostTaskList = {self.PayWithShieldIf(self.IsInBottomRow())},
          .OnScoreTaskList = {GainMiniDice(9, self)}};
}

// Each score raises a counter of the encounter, not of this invader, so several hiveminds feed the
// same one. As the turn ends, each gains 30% of the mult per point: with a counter of 2 and a mult
// of 50, that is 60%, or 30.
EntityDefinition WarpedHivemindEntity(Self self) {
  const ValuePtr gain =
      PercentOf(Times(30, CounterOf(EncounterValue::HiveMindMult)), CounterOf(EncounterValue::GlobalMult));
  return {.Rarity = Warped,
          .Cost = 3,
          .BaseValue = 30,
          .ContextHighlight = Tag::Hivemind,
          .NestedTooltips = {Keyword::GlobalMult},
          .ContextTags = {Tag::Hivemind},
          .OnScoreCostTaskList = {Make<EncounterValueOperationTask>(EncounterValue::HiveMindMult, Operation::Add, 1)},
          .TriggerEffects = {self.During<ProcessEndTurnTask>().Priority(-999).Run(GainMult(gain, self))}};
}

// It uses `OnTurnStart` directly, not `EveryTurn`, so the Sky Arbiter does not make it act twice.
EntityDefinition WarpedLeviathanEntity(Self self) {
  return {.Rarity = Warped,
          .Cost = 3,
          .BaseValue = 100,
          .ContextTags = {Tag::WhenTurnBegins},
          .TriggerEffects = {self.OnTurnStart().Priority(999).Run(Make<WarpedLeviathanTask>(self))}};
}

// The two launches hang on buying, not on spawning. In a spawn list, each launched twin would
// launch two more.
EntityDefinition WarpedMartianEntity(Self self) {
  // A function and not a shared variable, so that each launch in the list is a task of its own.
  const auto twin = [&] { return self.Launch(EntityName::WarpedMartian); };
  return {.Rarity = Warped,
          .BaseValue = 15,
          .ContextHighlight = Tag::GainBudge,
          .NestedTooltips = {Keyword::Budge, Keyword::Chrono},
          .OnBuyTaskList = {If(Holds(ArtifactName::JubatusMajor), {twin(), twin()})},
          .TriggerEffects = {self.After<GainBudgeTask>()
                                 .Or(After<GainRerollTask>())
                                 .Run(Make<GiveArtifactXPTask>(Make<PositionArtifactValue>(self.Column()), 10, self))}};
}

// It has no cost list, so there is no price to fail. The mult gained equals the dice power at that
// moment: a power of 5 gives 5.
EntityDefinition WarpedMigoEntity(Self self) {
  return {.Rarity = Warped,
          .Cost = 1,
          .BaseValue = 10,
          .NestedTooltips = {Keyword::DiceMult, Keyword::GlobalMult},
          .ContextTags = {Tag::Migo},
          .OnScoreTaskList = {GainMult(CounterOf(EncounterValue::DicePower), self)}};
}

/// When the artifact above it triggers, it spends a budge to make it run again.
EntityDefinition WarpedMimicEntity(Self /*self*/) {
  return {.Rarity = Warped,
          .Cost = 3,
          .BaseValue = 20,
          .ContextHighlight = Tag::ArtifactInColumn,
          .NestedTooltips = {Keyword::Budge, Keyword::Trigger}};
}

// With a store of one charge, a second score before the next recharge cannot pay, and the on-score
// task is skipped.
EntityDefinition WarpedOculusEntity(Self self) {
  return Recharging(1, {.Rarity = Warped,
                        .Cost = 3,
                        .BaseValue = 30,
                        .ContextHighlight = Tag::UnitsToTheLeft,
                        .NestedTooltips = {Keyword::Charge},
                        .ContextTags = {Tag::HasCharge},
                        .OnScoreCostTaskList = {self.PayCharge(1)},
                        .OnScoreTaskList = {Make<WarpedOculusTask>(self)}});
}

/// It raises the chance that the draft offers astral artifacts.
EntityDefinition WarpedOrchidEntity(Self self) {
  // The shop token needs Orchidae Max. Without it the trigger's condition fails and the turn start
  // brings nothing. With the Sky Arbiter as well, it gives two.
  return {.Rarity = Warped,
          .BaseValue = 20,
          .NestedTooltips = {Keyword::Astral},
          .TriggerEffects = {self.EveryTurn({GainShopTokens(1, self)}, Holds(ArtifactName::OrchidaeMax))}};
}

// It moves first, as its cost, and then grows by 3% of its current attack: 200 becomes 206.
// Because the gain is taken from the grown attack, later scores add more.
EntityDefinition WarpedPixieEntity(Self self) {
  return {.Rarity = Warped,
          .BaseValue = 15,
          .ContextTags = {Tag::MovingUnit},
          .OnScoreCostTaskList = {self.Move()},
          .OnScoreTaskList = {self.GainAttack(PercentOf(3.0F, self.Value()))}};
}

// The effect is checked after a task has run, since that is when a shield can be found broken.
// `ShieldIsBroken` is given no invader, so nothing here limits it to this one's own shield. Each
// time it adds 5% of its attack: 200 becomes 210.
EntityDefinition WarpedPulsarEntity(Self self) {
  return {.Rarity = Warped,
          .BaseValue = 20,
          .IsShielded = true,
          .NestedTooltips = {Keyword::Shield},
          .TriggerEffects = {
              self.At(Trigger::PostTask, ShieldIsBroken()).Run(self.GainAttack(PercentOf(5, self.Value())))}};
}

// Without a budge the cost is unpaid and it does not grow. With one, the spending is followed by a
// payment of no charge, so that effects watching for payments see this price too. A paid score
// takes 100 to 120.
EntityDefinition WarpedRocketeerEntity(Self self) {
  return {
      .Rarity = Warped,
      .Cost = 3,
      .BaseValue = 10,
      .NestedTooltips = {Keyword::Budge},
      .OnScoreCostTaskList = {self.PayIf(Not(IsOutOf(EncounterValue::BudgeToken)), {SpendBudge(1), self.PayCharge(0)})},
      .OnScoreTaskList = {self.GainAttack(PercentOf(20.0F, self.Value()))}};
}

// Both effects must come before the task that they answer. The first doubles the amount inside a
// pending gain of attack for this invader, so a gain of 10 arrives as 20; afterwards there would
// be nothing left to change. The second asks for one more scoring as its own is about to start.
EntityDefinition WarpedRusherEntity(Self self) {
  return {.Rarity = Warped,
          .BaseValue = 15,
          .NestedTooltips = {Keyword::Repeat},
          .TriggerEffects = {self.Before<GiveEntityAddedValueTask>()
                                 .If(self.Is(ArgKey::EntityID))
                                 .Run(Make<ModTask>(ArgKey::Value, Operation::Multiply, 2)),
                             self.BeforeScoring().Run(ScoreAgain(1))}};
}

// A score costs both charges and one comes back each turn, so after paying it needs two turn
// starts before it can pay again.
EntityDefinition WarpedShelledEntity(Self self) {
  return Recharging(2, {.Rarity = Warped,
                        .Cost = 3,
                        .BaseValue = 15,
                        .NestedTooltips = {Keyword::Charge, Keyword::Shield},
                        .ContextTags = {Tag::HasCharge},
                        .OnScoreCostTaskList = {self.PayCharge(2)},
                        .OnScoreTaskList = {Make<WarpedShelledTask>(self)}});
}

// It watches the scoring of every invader, not just its own, so it does not use `BeforeScoring`.
// The condition gets the invader about to score, taken from the running task, along with this one,
// and decides whether that scoring is repeated.
EntityDefinition WarpedShooterEntity(Self self) {
  return {.Rarity = Warped,
          .BaseValue = 10,
          .NestedTooltips = {Keyword::Repeat},
          .TriggerEffects = {self.Before<ScoreEntityTask>()
                                 .If(Make<WarpedShooterCondition>(RunningArg(ArgKey::EntityID), self))
                                 .Run(ScoreAgain(1))}};
}

// Insectum Max adds a second task beside the first and does not replace it. Since this is
// `OnTurnStart` and not `EveryTurn`, the Sky Arbiter does not repeat either of them.
EntityDefinition WarpedSpikebugEntity(Self self) {
  return {.Rarity = Warped,
          .BaseValue = 20,
          .NestedTooltips = {Keyword::BaseDice, Keyword::DiceMult},
          .TriggerEffects = {self.OnTurnStart().Run(
              Make<GiveDiceRepeatTask>(0, 3), If(Holds(ArtifactName::InsectumMax), {Make<GiveDiceRepeatTask>(0, 2)}))}};
}

// Just the charge is part of the cost. The budge is left to the on-score task, so the charge is
// already gone when that task comes to spend one.
EntityDefinition WarpedSpitterEntity(Self self) {
  return Recharging(1, {.Rarity = Warped,
                        .BaseValue = 15,
                        .ContextHighlight = Tag::Triggerable,
                        .NestedTooltips = {Keyword::Budge, Keyword::Trigger},
                        .OnScoreCostTaskList = {self.PayCharge(1)},
                        .OnScoreTaskList = {Make<SpendBudgeToTriggerRandomArtifactTask>(self)}});
}

// It does not recharge, so its 9 charges are 9 paid scores. Each adds 100, and the gain must come
// before `DestroyIfDrained` so that the last one counts: from 100 it reaches 1000 on the ninth
// score, then dies. Both sponges that it leaves get that full attack as added attack; it is not
// split between them.
EntityDefinition WarpedSpongeEntity(Self self) {
  return {.Rarity = Warped,
          .BaseValue = 100,
          .MaxCharge = 9,
          .StartingCharge = 9,
          .NestedEntity = EntityName::Sponge,
          .NestedTooltips = {Keyword::Charge, Keyword::OnDestroy},
          .ContextTags = {Tag::HasCharge, Tag::OnDeath},
          .OnScoreCostTaskList = {self.PayCharge(1)},
          .OnScoreTaskList = {self.GainAttack(100), self.DestroyIfDrained()},
          .OnDestroyTaskList = {self.Launch(EntityName::Sponge, self.Value()),
                                self.Launch(EntityName::Sponge, self.Value())}};
}

// It calls `RepeatedBySkyArbiter` itself because its moment is a skipped turn, which `EveryTurn`
// does not cover. What it launches is the plain swarmer, so the launched one does not bring this
// trigger with it.
EntityDefinition WarpedSwarmerEntity(Self self) {
  return {
      .Rarity = Warped,
      .Cost = 1,
      .BaseValue = 10,
      .ContextHighlight = Tag::ConnectingSwarmer,
      .OnScoreTaskList = {Make<SwarmerTask>(self)},
      .SpawnTaskList = {If(Holds(ArtifactName::PluribusMajor), {GiveAttackToAll(10, self)})},
      .TriggerEffects = {self.After<SkippedTurnTask>().Run(RepeatedBySkyArbiter({self.Launch(EntityName::Swarmer)}))}};
}

// It changes the spawning task before that runs, adding half of its own attack to the value the
// task carries: at 60 attack, a spawn with 10 added gets 40. No filter is set on what is spawned.
// The last argument names the creation task as the one to change.
EntityDefinition WarpedVengoidEntity(Self self) {
  return {.Rarity = Warped,
          .BaseValue = 20,
          .TriggerEffects = {self.Before<CreateEntityTask>().Run(Make<ModTask>(
              ArgKey::Value, Operation::Add, PercentOf(50, self.Value()), NearestTask<CreateEntityTask>()))}};
}

// The virus task runs each turn, while the mini dice have an effect of their own so that Hispidus
// Major governs them alone. The Sky Arbiter repeats both.
EntityDefinition WarpedVirusEntity(Self self) {
  return {.Rarity = Warped,
          .BaseValue = 15,
          .ContextTags = {Tag::WhenTurnBegins},
          .TriggerEffects = {self.EveryTurn({Make<WarpedVirusTask>(self)}),
                             self.EveryTurn({GainMiniDice(2, self)}, Holds(ArtifactName::HispidusMajor))}};
}

// It shares its moment and its priority with the hivemind, so a change to either number alters how
// their gains of mult are ordered.
EntityDefinition WarpedVoidSpawnEntity(Self self) {
  return {.Rarity = Warped,
          .BaseValue = 20,
          .NestedTooltips = {Keyword::GlobalMult},
          .TriggerEffects = {self.During<ProcessEndTurnTask>().Priority(-999).Run(Make<WarpedVoidspawnTask>(self))}};
}

// It launches one web a turn, or three with Textum Major. The Sky Arbiter repeats the whole list,
// the inner one included, which makes six. Each web gets the weaver's full attack as added attack.
EntityDefinition WarpedWeaverEntity(Self self) {
  // Called afresh for each web, so that no two places in the lists hold the same task.
  const auto web = [&] { return self.Launch(EntityName::Web, self.Value()); };
  return {.Rarity = Warped,
          .BaseValue = 20,
          .NestedEntity = EntityName::Web,
          .NestedTooltips = {Keyword::Token},
          .ContextTags = {Tag::WhenTurnBegins},
          .TriggerEffects = {self.EveryTurn({web(), If(Holds(ArtifactName::TextumMajor), {web(), web()})})}};
}

// Each row ties a name to the function that builds its definition, and a function without a row
// cannot be reached from outside. The summoned invaders have a table of the same name; the unnamed
// namespaces keep the two apart.
constexpr Entry Entries[] = {
    {EntityName::WarpedAirship, WarpedAirshipEntity},
    {EntityName::WarpedAstromancer, WarpedAstromancerEntity},
    {EntityName::WarpedBlob, WarpedBlobEntity},
    {EntityName::WarpedBoomer, WarpedBoomerEntity},
    {EntityName::WarpedBroodmother, WarpedBroodmotherEntity},
    {EntityName::WarpedEcho, WarpedEchoEntity},
    {EntityName::WarpedFallenAngel, WarpedFallenAngelEntity},
    {EntityName::WarpedGhost, WarpedGhostEntity},
    {EntityName::WarpedGuardian, WarpedGuardianEntity},
    {EntityName::WarpedHivemind, WarpedHivemindEntity},
    {EntityName::WarpedLeviathan, WarpedLeviathanEntity},
    {EntityName::WarpedMartian, WarpedMartianEntity},
    {EntityName::WarpedMigo, WarpedMigoEntity},
    {EntityName::WarpedMimic, WarpedMimicEntity},
    {EntityName::WarpedOculus, WarpedOculusEntity},
    {EntityName::WarpedOrchid, WarpedOrchidEntity},
    {EntityName::WarpedPixie, WarpedPixieEntity},
    {EntityName::WarpedPulsar, WarpedPulsarEntity},
    {EntityName::WarpedRocketeer, WarpedRocketeerEntity},
    {EntityName::WarpedRusher, WarpedRusherEntity},
    {EntityName::WarpedShelled, WarpedShelledEntity},
    {EntityName::WarpedShooter, WarpedShooterEntity},
    {EntityName::WarpedSpikebug, WarpedSpikebugEntity},
    {EntityName::WarpedSpitter, WarpedSpitterEntity},
    {EntityName::WarpedSponge, WarpedSpongeEntity},
    {EntityName::WarpedSwarmer, WarpedSwarmerEntity},
    {EntityName::WarpedVengoid, WarpedVengoidEntity},
    {EntityName::WarpedVirus, WarpedVirusEntity},
    {EntityName::WarpedVoidSpawn, WarpedVoidSpawnEntity},
    {EntityName::WarpedWeaver, WarpedWeaverEntity},
};

}  // namespace

// The span points into the table and copies nothing. The definitions are not built until a row's
// function is called.
std::span<const Entry> WarpedInvaders() { return Entries; }

}  // namespace Trovane::Definitions::Invaders
