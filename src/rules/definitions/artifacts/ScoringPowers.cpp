// Powers that answer to the dice and to scoring.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/ArtifactChainTasks.h"
#include "rules/effects/ArtifactRuleTasks.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/BoardUpheavalTasks.h"
#include "rules/encounter/DiceConditions.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/engine/EntityConditions.h"

namespace Trovane::Definitions::Artifacts {
namespace {

/// Mini dice roll only 1 to 3 and have more power; the effect only lights the card.
ArtifactDefinition BlobCutterArtifact(Self self) {
  // The flag is read from the very dice scoring task that is about to run, rather than through
  // DuringMiniDice. There is no task list, so processing has nothing further to run.
  return {.ArtifactType = ArtifactType::Power,
          .Cost = 3,
          .CommanderUnique = CommanderName::Megablob,
          .NestedTooltips = {Keyword::MiniDice, Keyword::DiceMult},
          .TriggerEffects = {
              self.Before<ScoreDiceTask>().If(Equals(RunningArg(ArgKey::IsMiniDice), true)).Run(self.Process())}};
}

// Runs before every dice scoring, mini dice included, as no condition narrows it down. The task is
// run directly and not through self.Process(), so the definition has no task list.
ArtifactDefinition BoneEaterArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .Cost = 3,
          .CommanderUnique = CommanderName::Kraken,
          .NestedTooltips = {Keyword::BaseDice},
          .TriggerEffects = {self.Before<ScoreDiceTask>().Run(Make<BoneEaterTask>(self))}};
}

// The empty Arg() takes the place of a column position, as it does in Self::OnAnyTriple, so a
// triple in any column will do. Every invader about to score meanwhile gets the repeat.
ArtifactDefinition CloneArmyArtifact(Self self) {
  // Left unnamed, the repeat would reach the same scoring task, the one just below it; naming it changes nothing in
  // play and keeps the card's stored effect as every saved run already holds it.
  return {.ArtifactType = ArtifactType::Power,
          .NestedTooltips = {Keyword::Repeat},
          .TriggerEffects = {
              self.Before<ScoreEntityTask>().If(Make<IsDuringTripleOfDiceCondition>(Arg())).Run(ScoreAgain(2))}};
}

// ColdStarTask runs before the dice are rolled again, so whatever it changes is in place for the
// new roll.
ArtifactDefinition ColdStarArtifact(Self self) {
  // For a RollDiceTask the Misc argument tells a reroll from a first roll; a first roll does not
  // set this power off.
  const ValuePtr isReroll = RunningArg(ArgKey::Misc);
  return {.ArtifactType = ArtifactType::Power,
          .NestedTooltips = {Keyword::DiceMult},
          .TaskList = {Make<ColdStarTask>()},
          .TriggerEffects = {self.Before<RollDiceTask>().If(Equals(isReroll, true)).Run(self.Process())}};
}

/// It also lets the draft offer common invaders as uncommon ones.
ArtifactDefinition CommonwealthArtifact(Self self) {
  // The rarity is tested before each scoring, and the repeat is a fixed 2, since powers here carry
  // no value of their own.
  return {.ArtifactType = ArtifactType::Power,
          .ContextHighlight = Tag::Common,
          .NestedTooltips = {Keyword::Repeat},
          .TaskList = {ScoreAgain(2)},
          .TriggerEffects = {self.Before<ScoreEntityTask>().If(InvaderIs(Common)).Run(self.Process())}};
}

// The column being scored doubles as a slot number: a pair of fours scores column 4 and forces the
// artifact at position 4. The priority sets its place among the effects that answer the same pair,
// so changing it alters what has already happened when that artifact runs.
ArtifactDefinition FusionReactorArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .NestedTooltips = {Keyword::BaseDice, Keyword::Trigger},
          .TaskList = {Make<ForceTriggerArtifactAtPositionTask>(NearestArg<ScoreColumnTask>(ArgKey::Value), self)},
          .TriggerEffects = {self.OnAnyPair().Unless(DuringMiniDice()).Priority(-1).Run(self.Process())}};
}

/// It also has each of Shamby's star dice give every invader attack.
ArtifactDefinition GammaRayArtifact(Self self) {
  // Shares SolmanTask with the Solman artifact, but passes 0 where Solman passes its experience
  // value. Each star rolled sets it off separately.
  return {.ArtifactType = ArtifactType::Power,
          .Cost = 3,
          .CommanderUnique = CommanderName::Shambler,
          .ContextHighlight = Tag::Triggerable,
          .NestedTooltips = {Keyword::Trigger},
          .TaskList = {Make<SolmanTask>(self, 0)},
          .TriggerEffects = {self.OnStarRolled().Run(self.Process())}};
}

// GreatWallCondition decides for each invader as it is about to score, so a change of position
// earlier in the same scoring is taken into account.
ArtifactDefinition GreatWallArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .Cost = 3,
          .ContextHighlight = Tag::BottomRow,
          .NestedTooltips = {Keyword::Repeat},
          .TaskList = {ScoreAgain(1)},
          .TriggerEffects = {self.Before<ScoreEntityTask>()
                                 .If(Make<GreatWallCondition>(RunningArg(ArgKey::EntityID)))
                                 .Run(self.Process())}};
}

// Tests for a shield just as Phalanx does, but answers with one more scoring instead of a larger
// multiplier. The shield must be there before the scoring starts.
ArtifactDefinition ShimmerArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .IsCannotBeTriggered = true,
          .NestedTooltips = {Keyword::Shield, Keyword::Repeat},
          .TaskList = {ScoreAgain(1)},
          .TriggerEffects = {self.Before<ScoreEntityTask>()
                                 .If(Make<IsEntityShieldedCondition>(RunningArg(ArgKey::EntityID)))
                                 .Run(self.Process())}};
}

// The counter is read before the mini dice are processed: with 3 of them waiting, the multiplier
// rises by 6. Running it after ProcessMiniDiceTask could find a different count.
// ProcessAtTurnStart marks this as a turn beginning event, which some powers repeat.
ArtifactDefinition SlushoMaxArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .CommanderUnique = CommanderName::Megablob,
          .NestedTooltips = {Keyword::BaseDice, Keyword::MiniDice, Keyword::GlobalMult},
          .TaskList = {GainMult(Times(2.0F, CounterOf(EncounterValue::MiniDice)), self)},
          .TriggerEffects = {self.Before<ProcessMiniDiceTask>().Run(self.ProcessAtTurnStart())}};
}

// Pays one shop token per scoring of a matching invader, and names that invader as the source
// where other artifacts pass self. Repeated scorings by mini dice pay nothing.
ArtifactDefinition SuperMigoArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .ContextHighlight = Tag::Migo,
          .NestedTooltips = {Keyword::Shield, Keyword::ShopToken},
          .TaskList = {GainShopTokens(1, InvaderOf<ScoreEntityTask>())},
          .TriggerEffects = {self.After<ScoreEntityTask>()
                                 .If(InvaderIsKinOf(EntityName::Migo))
                                 .Unless(DuringMiniDice())
                                 .Run(self.Process())}};
}

// Built with At because OnAnyPair listens at the middle of the task, while this one must act
// before the column is scored. The column comes from the nearest ScoreColumnTask, and the task is
// run directly, so there is no task list.
ArtifactDefinition WorldEaterArtifact(Self self) {
  return {.ArtifactType = ArtifactType::Power,
          .NestedTooltips = {Keyword::ShopToken, Keyword::ShopRarity},
          .TriggerEffects = {self.At(Trigger::PreTask, Make<PairOfDiceCondition>(Arg()))
                                 .Unless(DuringMiniDice())
                                 .Priority(1)
                                 .Run(Make<WorldEaterTask>(NearestArg<ScoreColumnTask>(ArgKey::Value), self))}};
}

// Only the names listed here are returned by ScoringPowers; a function without a row is never
// looked up.
constexpr Entry Entries[] = {
    {ArtifactName::BlobCutter, BlobCutterArtifact},     {ArtifactName::BoneEater, BoneEaterArtifact},
    {ArtifactName::CloneArmy, CloneArmyArtifact},       {ArtifactName::ColdStar, ColdStarArtifact},
    {ArtifactName::Commonwealth, CommonwealthArtifact}, {ArtifactName::FusionReactor, FusionReactorArtifact},
    {ArtifactName::GammaRay, GammaRayArtifact},         {ArtifactName::GreatWall, GreatWallArtifact},
    {ArtifactName::Shimmer, ShimmerArtifact},           {ArtifactName::SlushoMax, SlushoMaxArtifact},
    {ArtifactName::SuperMigo, SuperMigoArtifact},       {ArtifactName::WorldEater, WorldEaterArtifact},
};

}  // namespace

// Hands out a view of the table above and copies nothing.
std::span<const Entry> ScoringPowers() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
