// Artifacts that act between the launch and the end of the draft.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/ArtifactChainTasks.h"
#include "rules/effects/ExtraScoringTasks.h"
#include "rules/effects/GroupStatusTasks.h"
#include "rules/effects/WindfallTasks.h"
#include "rules/encounter/PanelValues.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/engine/EntityValues.h"
#include "rules/engine/MarkerTasks.h"

namespace Trovane::Definitions::Artifacts {
namespace {

// Leftover shop tokens are a yes or no question here: one token or six give the same single run, 3
// at the base value. Gemstone below counts them instead.
ArtifactDefinition AntimatterArtifact(Self self) {
  return {
      .Rarity = Common,
      .BaseValue = 3,
      .ValuePerLevel = 2,
      .ValuePerLevelType = Per::GlobalMult,
      .NestedTooltips = {Keyword::ShopToken, Keyword::GlobalMult},
      .TaskList = {GainMult(self.Value(), self)},
      .TriggerEffects = {self.After<LeaveShopTask>().Unless(IsOutOf(EncounterValue::ShopToken)).Run(self.Process())}};
}

// Runs once per frozen item, so three items at a value of 20 give 60 attack, and none gives
// nothing. The receiver is a value inside the task list rather than a fixed invader, so a run asks
// for the one with the most attack itself.
ArtifactDefinition BriniclesArtifact(Self self) {
  return {
      .Rarity = Uncommon,
      .BaseValue = 20,
      .ValuePerLevel = 20,
      .ValuePerLevelType = Per::Attack,
      .ConstellationUnique = ArtifactName::Glacialis,
      .ContextHighlight = Tag::HighestATK,
      .NestedTooltips = {Keyword::Chrono},
      .TaskList = {GiveAttack(Make<EntityWithMostAttackValue>(), self.Value(), self)},
      .TriggerEffects = {self.After<LeaveShopTask>().Run(Repeat(Make<AmountOfFrozenItemsValue>(), {self.Process()}))}};
}

// The three shop tokens are fixed, and the value sets the mini dice. Skipping a turn is the sole
// cause in this definition.
ArtifactDefinition BronzeWingsArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::MiniDice,
          .ConstellationUnique = ArtifactName::Fortuna,
          .NestedTooltips = {Keyword::MiniDice, Keyword::ShopToken},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {GainShopTokens(3, self), GainMiniDice(self.Value(), self)},
          .TriggerEffects = {self.After<SkippedTurnTask>().Run(self.Process())}};
}

ArtifactDefinition CantripArtifact(Self self) {
  // Shared by the effect for later turns and by the spawn task for the current one, so both listen
  // for the same spell cast.
  const EffectBuilder moment = At(Trigger::CastSpell);
  // The token is always 1, while the value goes as attack to a random invader. Leaving out
  // SpawnTaskList would make an artifact bought during a turn miss the spells of that turn.
  return {.Rarity = Uncommon,
          .BaseValue = 10,
          .ValuePerLevel = 5,
          .ValuePerLevelType = Per::Attack,
          .ConstellationUnique = ArtifactName::Magus,
          .NestedTooltips = {Keyword::ShopToken},
          .TaskList = {GainShopTokens(1, self), GiveAttackToRandom(self.Value(), self)},
          .TriggerEffects = {self.RearmEveryTurn(moment)},
          .SpawnTaskList = {self.ArmForThisTurn(moment)}};
}

// The task gets the artifact and not its value. The effect runs during ProcessEndTurnTask, whereas
// Quendulum and ToxicPlume hook the moment before it. RedSpice uses the same moment and the same
// priority of -999, so the two are not ordered against each other here.
ArtifactDefinition CuckooClockArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 5,
          .ValuePerLevel = 5,
          .ValuePerLevelType = Per::X,
          .NestedTooltips = {Keyword::Chrono, Keyword::GlobalMult},
          .ContextTags = {Tag::GainChrono},
          .TaskList = {Make<CuckooClockTask>(self)},
          .TriggerEffects = {self.During<ProcessEndTurnTask>().Priority(-999).Run(self.Process())}};
}

// Processes once per shop token left, and the receiver is drawn anew in each run: 4 tokens at a
// value of 30 give 120 attack, possibly spread over several invaders. The Unless stops the effect
// from firing with nothing to repeat.
ArtifactDefinition GemstoneArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 30,
          .ValuePerLevel = 20,
          .ValuePerLevelType = Per::Attack,
          .NestedTooltips = {Keyword::ShopToken},
          .TaskList = {GiveAttackToRandom(self.Value(), self)},
          .TriggerEffects = {self.After<LeaveShopTask>()
                                 .Unless(IsOutOf(EncounterValue::ShopToken))
                                 .Run(Repeat(CounterOf(EncounterValue::ShopToken), {self.Process()}))}};
}

// The same task stands in the list three times on purpose of the count: one run makes three
// recharges, each with the full value, so 45 attack in all at a value of 15. It comes before the
// mini dice are processed, so that they can already use the result.
ArtifactDefinition MyceliumArtifact(Self self) {
  return {.Rarity = Legendary,
          .Cost = 3,
          .BaseValue = 15,
          .ValuePerLevel = 15,
          .ValuePerLevelType = Per::Attack,
          .CommanderUnique = CommanderName::Megablob,
          .ContextHighlight = Tag::HasCharge,
          .NestedTooltips = {Keyword::BaseDice, Keyword::Charge},
          .TaskList = {Make<RechargeRandomInvaderAndGiveAttackTask>(self.Value(), self),
                       Make<RechargeRandomInvaderAndGiveAttackTask>(self.Value(), self),
                       Make<RechargeRandomInvaderAndGiveAttackTask>(self.Value(), self)},
          .TriggerEffects = {self.Before<ProcessMiniDiceTask>().Run(self.Process())}};
}

// The chrono test is an If inside Run and not a condition on the effect, so it is made when the
// tasks run. The list itself gains a chrono, so a second run at the same moment would find the
// counter no longer empty.
ArtifactDefinition QuendulumArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 2,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::GlobalMult,
          .ConstellationUnique = ArtifactName::Tempus,
          .NestedTooltips = {Keyword::BaseDice, Keyword::GlobalMult, Keyword::Chrono},
          .ContextTags = {Tag::GainChrono},
          .TaskList = {GainChrono(self), GainMult(self.Value(), self)},
          .TriggerEffects = {
              self.Before<ProcessEndTurnTask>().Run(If(IsOutOf(EncounterValue::ChronoToken), {self.Process()}))}};
}

// Built like CuckooClock: the task receives the artifact itself, and the effect shares its moment
// and its priority.
ArtifactDefinition RedSpiceArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 2,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::X,
          .CommanderUnique = CommanderName::Eclipse,
          .NestedTooltips = {Keyword::GlobalMult},
          .TaskList = {Make<RedSpiceTask>(self)},
          .TriggerEffects = {self.During<ProcessEndTurnTask>().Priority(-999).Run(self.Process())}};
}

// The IsMiniDice test limits this to base dice. Without it the boost would be given again whenever
// mini dice are scored.
ArtifactDefinition StowawayArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 25,
          .ValuePerLevel = 25,
          .ValuePerLevelType = Per::Attack,
          .ContextHighlight = Tag::HighestATK,
          .NestedTooltips = {Keyword::BaseDice},
          .TaskList = {Make<StowawayTask>(self.Value(), self)},
          .TriggerEffects = {
              self.After<ScoreDiceTask>().If(Equals(RunningArg(ArgKey::IsMiniDice), false)).Run(self.Process())}};
}

// Multiplies rather than adds, so what is already in the multiplier counts: at a value of 1.5, a
// multiplier of 10 becomes 15. It shares its moment with Mycelium but sets a priority of -999,
// which fixes its place among the effects there.
ArtifactDefinition SyzygyArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 1.5F,
          .ValuePerLevel = 0.5F,
          .ValuePerLevelType = Per::X,
          .NestedTooltips = {Keyword::BaseDice, Keyword::GlobalMult},
          .TaskList = {MultiplyMult(self.Value(), self)},
          .TriggerEffects = {self.Before<ProcessMiniDiceTask>().Priority(-999).Run(self.Process())}};
}

// The counterpart of Quendulum for budges: it pays when none is left at the end of the turn. Its
// list gains no budge, so running it does not change the outcome of its own test.
ArtifactDefinition ToxicPlumeArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 2,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::MiniDice,
          .ConstellationUnique = ArtifactName::Volcanus,
          .NestedTooltips = {Keyword::BaseDice, Keyword::Budge, Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {GainMiniDice(self.Value(), self)},
          .TriggerEffects = {
              self.Before<ProcessEndTurnTask>().Run(If(IsOutOf(EncounterValue::BudgeToken), {self.Process()}))}};
}

// A builder without a row here compiles but is not handed out by TurnEndArtifacts().
constexpr Entry Entries[] = {
    {ArtifactName::Antimatter, AntimatterArtifact},   {ArtifactName::Brinicles, BriniclesArtifact},
    {ArtifactName::BronzeWings, BronzeWingsArtifact}, {ArtifactName::Cantrip, CantripArtifact},
    {ArtifactName::CuckooClock, CuckooClockArtifact}, {ArtifactName::Gemstone, GemstoneArtifact},
    {ArtifactName::Mycelium, MyceliumArtifact},       {ArtifactName::Quendulum, QuendulumArtifact},
    {ArtifactName::RedSpice, RedSpiceArtifact},       {ArtifactName::Stowaway, StowawayArtifact},
    {ArtifactName::Syzygy, SyzygyArtifact},           {ArtifactName::ToxicPlume, ToxicPlumeArtifact},
};

}  // namespace

// The span refers to the table above, so it needs no owner and no release.
std::span<const Entry> TurnEndArtifacts() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
