// Artifacts that act while their column, an invader or an empty tile is scored.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/ArtifactChainTasks.h"
#include "rules/effects/ExtraScoringTasks.h"
#include "rules/encounter/DiceConditions.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/engine/ControlFlowTasks.h"
#include "rules/engine/EntityConditions.h"
#include "rules/engine/EntityValues.h"
#include "rules/engine/GridConditions.h"
#include "rules/engine/RunConditions.h"

namespace Trovane::Definitions::Artifacts {
namespace {

// Runs only while mini dice are scored. Its own column sets it off, yet the invaders it scores
// stand in other columns; the current value says how many are picked.
ArtifactDefinition AcidTownArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::Unit,
          .CommanderUnique = CommanderName::Megablob,
          .NestedTooltips = {Keyword::MiniDice},
          .TaskList = {Make<ScoreRandomInvadersOutsideColumnTask>(self.Position(), self.Value(), self)},
          .TriggerEffects = {self.OnColumnScored().If(DuringMiniDice()).Run(self.Process())}};
}

// Scoring its column is enough, a single die included, and one random invader gets the attack.
// Mini dice are excluded, so they cannot set it off again within the same turn's extra rolls.
ArtifactDefinition BarrenRockArtifact(Self self) {
  return {.Rarity = Special,
          .BaseValue = 10,
          .ValuePerLevel = 10,
          .ValuePerLevelType = Per::Attack,
          .DiceColumnIndicatorCount = 1,
          .NestedTooltips = {Keyword::BaseDice},
          .TaskList = {GiveAttackToRandom(self.Value(), self)},
          .TriggerEffects = {self.OnColumnScored().Unless(DuringMiniDice()).Run(self.Process())}};
}

// The condition reads the invader from the scoring task that has just run, so the gain comes once
// for each matching invader. Being an After effect, it adds to the multiplier only when that
// invader's own scoring is over.
ArtifactDefinition BetaBotArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 0.5F,
          .ValuePerLevel = 0.5F,
          .ValuePerLevelType = Per::GlobalMult,
          .IsCannotBeTriggered = true,
          .ConstellationUnique = ArtifactName::Exodium,
          .NestedTooltips = {Keyword::GlobalMult},
          .TaskList = {GainMult(self.Value(), self)},
          .TriggerEffects = {self.After<ScoreEntityTask>()
                                 .If(Make<IsEntityInBotPositionCondition>(RunningArg(ArgKey::EntityID)))
                                 .Run(self.Process())}};
}

// The attack goes to the very invader that has just scored, while the Kraken condition holds. It
// comes after the scoring, so it counts from that invader's next one.
ArtifactDefinition CavitiesArtifact(Self self) {
  return {
      .Rarity = Common,
      .BaseValue = 25,
      .ValuePerLevel = 25,
      .ValuePerLevelType = Per::Attack,
      .IsCannotBeTriggered = true,
      .CommanderUnique = CommanderName::Kraken,
      .NestedTooltips = {Keyword::BaseDice},
      .TaskList = {GiveAttack(InvaderOf<ScoreEntityTask>(), self.Value(), self)},
      .TriggerEffects = {self.After<ScoreEntityTask>().If(Make<IsDuringKrakenScoringCondition>()).Run(self.Process())}};
}

// Works like Cavities, but for invaders scored by anything other than mini dice. An invader that
// scores twice in separate scoring tasks is paid twice, and each gain is in place for the next.
ArtifactDefinition GluttonyArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 20,
          .ValuePerLevel = 20,
          .ValuePerLevelType = Per::Attack,
          .IsCannotBeTriggered = true,
          .NestedTooltips = {Keyword::BaseDice},
          .TaskList = {GiveAttack(InvaderOf<ScoreEntityTask>(), self.Value(), self)},
          .TriggerEffects = {self.After<ScoreEntityTask>().Unless(DuringMiniDice()).Run(self.Process())}};
}

// The repeats must be requested before the scoring task does its work, hence Before rather than
// After. The current value is the number handed to ScoreAgain, so levels add repeats and not
// attack.
ArtifactDefinition KingMigoArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::X,
          .IsCannotBeTriggered = true,
          .ContextHighlight = Tag::Migo,
          .NestedTooltips = {Keyword::Repeat},
          .TaskList = {ScoreAgain(self.Value())},
          .TriggerEffects = {self.Before<ScoreEntityTask>().If(InvaderIsKinOf(EntityName::Migo)).Run(self.Process())}};
}

// The attack is the dice power times the current value: with a dice power of 4 and a value of 10,
// every invader gets 40. At a dice power of 0 the product is 0. Mini dice count as well, since
// nothing here excludes them.
ArtifactDefinition MeatStickArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 10,
          .ValuePerLevel = 5,
          .ValuePerLevelType = Per::Attack,
          .CommanderUnique = CommanderName::Hemophage,
          .DiceColumnIndicatorCount = 1,
          .NestedTooltips = {Keyword::DiceMult},
          .TaskList = {GiveAttackToAll(Times(CounterOf(EncounterValue::DicePower), self.Value()), self)},
          .TriggerEffects = {self.OnColumnScored().Run(self.Process())}};
}

/// The tray adds the dice power; the effect only lights the card.
ArtifactDefinition OozoneArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::DicePower,
          .IsCannotBeTriggered = true,
          .CommanderUnique = CommanderName::Megablob,
          .NestedTooltips = {Keyword::MiniDice, Keyword::DiceMult},
          .TriggerEffects = {self.OnColumnScored().If(DuringMiniDice()).Run(self.Process())}};
}

// The multiplier is raised before the shielded invader scores, so the gain is already there for
// that same scoring. The shield is tested at that moment too, not when the column starts.
ArtifactDefinition PhalanxArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 2,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::GlobalMult,
          .ConstellationUnique = ArtifactName::Aegis,
          .NestedTooltips = {Keyword::Shield},
          .TaskList = {GainMult(self.Value(), self)},
          .TriggerEffects = {self.Before<ScoreEntityTask>()
                                 .If(Make<IsEntityShieldedCondition>(RunningArg(ArgKey::EntityID)))
                                 .Run(self.Process())}};
}

// Multiplies the multiplier instead of adding to it: at a value of 1.1, a multiplier of 20 becomes
// 22. Dice must score its column while no entity stands there; a single one in the column blocks
// it.
ArtifactDefinition PlanetXArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 1.1F,
          .ValuePerLevel = 0.1F,
          .ValuePerLevelType = Per::X,
          .ConstellationUnique = ArtifactName::Nullus,
          .DiceColumnIndicatorCount = 1,
          .NestedTooltips = {Keyword::GlobalMult},
          .TaskList = {MultiplyMult(self.Value(), self)},
          .TriggerEffects = {
              self.OnColumnScored().Unless(Make<HasEntityInColumnCondition>(self.Position())).Run(self.Process())}};
}

// The order of the two tasks matters. The gain is added first and beast mode then doubles the sum:
// from a multiplier of 5 with a value of 10 it reaches (5 + 10) x 2 = 30, where doubling first
// would give only 20.
ArtifactDefinition RageVirusArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 10,
          .ValuePerLevel = 10,
          .ValuePerLevelType = Per::GlobalMult,
          .CommanderUnique = CommanderName::Hemophage,
          .DiceColumnIndicatorCount = 1,
          .NestedTooltips = {Keyword::BaseDice, Keyword::GlobalMult},
          .TaskList = {GainMult(self.Value(), self), If(Make<IsDuringBeastModeCondition>(), {MultiplyMult(2, self)})},
          .TriggerEffects = {self.OnColumnScored().Unless(DuringMiniDice()).Run(self.Process())}};
}

// Each firing gains budge twice, through two separate tasks, and then raises the multiplier. Only
// the multiplier grows with the value; the budge stays at two gains.
ArtifactDefinition RibCannonArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 3,
          .ValuePerLevel = 3,
          .ValuePerLevelType = Per::GlobalMult,
          .CommanderUnique = CommanderName::Kraken,
          .DiceColumnIndicatorCount = -1,
          .NestedTooltips = {Keyword::BaseDice, Keyword::Budge, Keyword::GlobalMult},
          .ContextTags = {Tag::GainBudge},
          .TaskList = {GainBudge(self), GainBudge(self), GainMult(self.Value(), self)},
          .TriggerEffects = {self.OnColumnScored().If(Make<IsDuringKrakenScoringCondition>()).Run(self.Process())}};
}

/// Over an empty column the boost waits for the next invader that scores anywhere.
ArtifactDefinition RoboParrotArtifact(Self self) {
  // This effect is not part of the definition's own triggers; the task list installs it while the
  // game runs. Once retires it after the first invader, and InvaderOf finds out who that is only
  // when it fires. It has no Until, so an unused boost is not dropped at the end of the turn.
  const TriggerEffect boostNext = self.Before<ScoreEntityTask>().Once().Run(
      GiveAttack(InvaderOf<ScoreEntityTask>(), self.Value(), self), ScoreAgain(2));
  // The boost is installed before the column is scored. At the middle of the task it could come
  // too late for the column's own first invader and go to a later one.
  return {.Rarity = Legendary,
          .BaseValue = 20,
          .ValuePerLevel = 20,
          .ValuePerLevelType = Per::Attack,
          .DiceColumnIndicatorCount = 1,
          .NestedTooltips = {Keyword::Repeat},
          .TaskList = {Make<AddTriggerEffectTask>(boostNext)},
          .TriggerEffects = {self.BeforeColumnScored().Run(self.Process())}};
}

/// Its value also counts towards the attack of the invaders in its column.
ArtifactDefinition RubyShardArtifact(Self self) {
  // The effect runs ScoreAgain directly instead of self.Process(), which is why no task list is
  // given. Column and slot are compared as the invader is about to score, so one that has moved
  // counts for the column where it now stands.
  return {.Rarity = Legendary,
          .BaseValue = 200,
          .ValuePerLevel = 200,
          .ValuePerLevelType = Per::Attack,
          .IsCannotBeTriggered = true,
          .NestedTooltips = {Keyword::Repeat},
          .TriggerEffects = {self.Before<ScoreEntityTask>()
                                 .If(Equals(Make<EntityColumnValue>(RunningArg(ArgKey::EntityID)), self.Position()))
                                 .Run(ScoreAgain(1))}};
}

// The additive counterpart of PlanetX: the same empty column condition, but the value is added to
// the multiplier. With both in play, the order in which they fire changes the result.
ArtifactDefinition ShyPlutoArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 2,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::GlobalMult,
          .DiceColumnIndicatorCount = 1,
          .NestedTooltips = {Keyword::GlobalMult},
          .TaskList = {GainMult(self.Value(), self)},
          .TriggerEffects = {
              self.OnColumnScored().Unless(Make<HasEntityInColumnCondition>(self.Position())).Run(self.Process())}};
}

// SolmanTask receives the current value as its second argument, the experience to give. GammaRay
// uses the same task with 0 there, so a change to the task affects both artifacts.
ArtifactDefinition SolmanArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 3,
          .ValuePerLevel = 2,
          .ValuePerLevelType = Per::XP,
          .DiceColumnIndicatorCount = 1,
          .ContextHighlight = Tag::Triggerable,
          .NestedTooltips = {Keyword::BaseDice, Keyword::Trigger, Keyword::ArtifactXP},
          .TaskList = {Make<SolmanTask>(self, self.Value())},
          .TriggerEffects = {self.OnColumnScored().Unless(DuringMiniDice()).Run(self.Process())}};
}

// Fires before the column is scored so that the new attack already counts in that scoring. At a
// value of 20, a lowest invader with 150 attack gets 30 more. The If guards an empty column, where
// there is no invader to read an attack from or give it to.
ArtifactDefinition TheBaitArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 20,
          .ValuePerLevel = 5,
          .ValuePerLevelType = Per::Percent,
          .DiceColumnIndicatorCount = 1,
          .ContextHighlight = Tag::BottomUnitOfColumn,
          .NestedTooltips = {Keyword::BaseDice},
          .TaskList = {If(
              self.HasBottomInvader(),
              {GiveAttack(self.BottomInvader(), PercentOf(self.Value(), AttackOf(self.BottomInvader())), self)})},
          .TriggerEffects = {self.BeforeColumnScored().Unless(DuringMiniDice()).Run(self.Process())}};
}

// Gains once for each scored invader and not once for each column: three invaders scored at a
// value of 1 add 3. Each gain comes after the invader that caused it, so it helps only those that
// score later.
ArtifactDefinition VoracityArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::GlobalMult,
          .IsCannotBeTriggered = true,
          .NestedTooltips = {Keyword::GlobalMult, Keyword::BaseDice},
          .TaskList = {GainMult(self.Value(), self)},
          .TriggerEffects = {self.After<ScoreEntityTask>().Unless(DuringMiniDice()).Run(self.Process())}};
}

// The only one here that listens for empty tiles. Each scored tile picks a random invader anew, so
// two empty tiles at a value of 15 may give 30 to one invader or 15 to each of two. Mini dice are
// not excluded.
ArtifactDefinition WhiteSpaceArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 15,
          .ValuePerLevel = 15,
          .ValuePerLevelType = Per::Attack,
          .TaskList = {GiveAttackToRandom(self.Value(), self)},
          .TriggerEffects = {self.After<ScoreEmptyTileTask>().Run(self.Process())}};
}

/// Its value also counts towards the attack of every token.
ArtifactDefinition XMutationArtifact(Self self) {
  // The repeat is fixed at 1 and does not follow the value, so a level raises only the attack. The
  // token test is made for each invader just before it scores.
  return {.Rarity = Legendary,
          .BaseValue = 30,
          .ValuePerLevel = 30,
          .ValuePerLevelType = Per::Attack,
          .IsCannotBeTriggered = true,
          .ContextHighlight = Tag::Token,
          .NestedTooltips = {Keyword::Token, Keyword::Repeat},
          .TaskList = {ScoreAgain(1)},
          .TriggerEffects = {self.Before<ScoreEntityTask>().If(InvaderIs(Token)).Run(self.Process())}};
}

// Each row ties a name to the function that builds its definition. A row with the wrong function
// still compiles, as all of them share one signature, so check both halves when adding one.
constexpr Entry Entries[] = {
    {ArtifactName::AcidTown, AcidTownArtifact},     {ArtifactName::BarrenRock, BarrenRockArtifact},
    {ArtifactName::BetaBot, BetaBotArtifact},       {ArtifactName::Cavities, CavitiesArtifact},
    {ArtifactName::Gluttony, GluttonyArtifact},     {ArtifactName::KingMigo, KingMigoArtifact},
    {ArtifactName::MeatStick, MeatStickArtifact},   {ArtifactName::Oozone, OozoneArtifact},
    {ArtifactName::Phalanx, PhalanxArtifact},       {ArtifactName::PlanetX, PlanetXArtifact},
    {ArtifactName::RageVirus, RageVirusArtifact},   {ArtifactName::RibCannon, RibCannonArtifact},
    {ArtifactName::RoboParrot, RoboParrotArtifact}, {ArtifactName::RubyShard, RubyShardArtifact},
    {ArtifactName::ShyPluto, ShyPlutoArtifact},     {ArtifactName::Solman, SolmanArtifact},
    {ArtifactName::TheBait, TheBaitArtifact},       {ArtifactName::Voracity, VoracityArtifact},
    {ArtifactName::WhiteSpace, WhiteSpaceArtifact}, {ArtifactName::XMutation, XMutationArtifact},
};

}  // namespace

// The span points into a constant table that lives as long as the program, so callers may keep it.
// The definitions themselves are built only when an entry's Define is called.
std::span<const Entry> ScoringArtifacts() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
