// The artifacts that the commanders begin with. Most hand their value out as experience.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/BeastTasks.h"
#include "rules/effects/DiceEffectTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/effects/WindfallTasks.h"
#include "rules/encounter/DiceConditions.h"
#include "rules/encounter/ScoringTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ArtifactConditions.h"
#include "rules/engine/ArtifactValues.h"
#include "rules/engine/EntityConditions.h"
#include "rules/engine/EntityValues.h"

namespace Trovane::Definitions::Artifacts {
namespace {

// Takes the rules by value and overwrites two fields, so a type or rarity set by a caller is lost.
// Everything else passes through unchanged, and a starter built without this wrapper would lack
// both settings.
ArtifactDefinition Commander(ArtifactDefinition rules) {
  rules.ArtifactType = ArtifactType::Starter;
  rules.Rarity = Starter;
  return rules;
}

// The amount is the artifact's own value, so a builder that uses this tunes the gift through
// BaseValue and ValuePerLevel.
TaskPtr TeachAll(Self self) { return Make<GiveAllArtifactsXPTask>(self.Value(), self); }

// The position is an argument that PositionArtifactValue turns into an artifact, so callers can
// pass a column that becomes known during play: the one being scored, or the one where a new
// invader stands.
TaskPtr TeachColumn(Self self, Arg position) {
  return Make<GiveArtifactXPTask>(Make<PositionArtifactValue>(std::move(position)), self.Value(), self);
}

// Reads the Value argument of the nearest ScoreColumnTask. It therefore belongs in effects that
// run while a column is being scored, and has nothing to read elsewhere.
ValuePtr ScoredColumn() { return NearestArg<ScoreColumnTask>(ArgKey::Value); }

// Starts from 2 experience for the artifacts, plus 1 for a level. The turn start goes through the
// task list, so anything that processes this artifact at another moment hands out the same gift.
ArtifactDefinition ProspectArtifact(Self self) {
  return Commander({.BaseValue = 2,
                    .ValuePerLevel = 1,
                    .NestedTooltips = {Keyword::ArtifactXP},
                    .TaskList = {TeachAll(self)},
                    .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}});
}

// Two separate routes. The turn start processes the task list and gains the budge; a pair runs
// Flash and TeachColumn directly. Sending the pair through Process instead would gain a budge for
// it and teach nothing, since the teaching is not in TaskList.
ArtifactDefinition MothershipArtifact(Self self) {
  return Commander({.BaseValue = 10,
                    .ValuePerLevel = 5,
                    .NestedTooltips = {Keyword::Budge, Keyword::ArtifactXP},
                    .ContextTags = {Tag::WhenTurnBegins, Tag::GainBudge},
                    .TaskList = {GainBudge(self)},
                    .TriggerEffects = {self.OnAnyPair().Run(self.Flash(), TeachColumn(self, ScoredColumn())),
                                       self.OnTurnStart().Run(self.ProcessAtTurnStart())}});
}

// The three mini dice are a fixed number, while the value of 2 plus 1 per level is the experience
// for a scored column. DuringMiniDice keeps that teaching to columns scored by mini dice; without
// it base dice would teach as well.
ArtifactDefinition MegaBlobArtifact(Self self) {
  return Commander(
      {.BaseValue = 2,
       .ValuePerLevel = 1,
       .NestedTooltips = {Keyword::MiniDice, Keyword::ArtifactXP},
       .ContextTags = {Tag::WhenTurnBegins, Tag::GainMiniDice},
       .TaskList = {GainMiniDice(3, self)},
       .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart()),
                          self.During<ScoreColumnTask>().If(DuringMiniDice()).Run(TeachColumn(self, ScoredColumn()))}});
}

/// With it a turn rolls a fourth die.
ArtifactDefinition KrakenArtifact(Self self) {
  // TaskList is empty, so KrakenTask is run straight from the effect and gets the value there. It
  // must come before ScoreDiceTask, since afterwards the dice have already been scored.
  return Commander({.BaseValue = 10,
                    .ValuePerLevel = 10,
                    .NestedTooltips = {Keyword::BaseDice, Keyword::ArtifactXP},
                    .TriggerEffects = {self.Before<ScoreDiceTask>().Run(Make<KrakenTask>(self.Value(), self))}});
}

/// With it the dice have a seventh face, the star.
ArtifactDefinition ShambyArtifact(Self self) {
  // Despite its name, EclipseTask serves this artifact; EclipseArtifact below does not use it. It
  // takes neither the value nor the artifact as an argument.
  return Commander({.BaseValue = 10,
                    .ValuePerLevel = 5,
                    .NestedTooltips = {Keyword::Chrono, Keyword::ArtifactXP},
                    .ContextTags = {Tag::GainChrono},
                    .TriggerEffects = {self.Before<ScoreDiceTask>().Run(Make<EclipseTask>())}});
}

// Forms a loop with the apple. The turn start spawns one if none is on the grid, and destroying it
// teaches all artifacts. The reward is run directly and not through Process, because Process would
// spawn the next apple at once instead of waiting for a turn start.
ArtifactDefinition NessieArtifact(Self self) {
  return Commander(
      {.BaseValue = 10,
       .ValuePerLevel = 10,
       .NestedEntity = EntityName::Apple,
       .NestedTooltips = {Keyword::ArtifactXP},
       .TaskList = {Spawn(EntityName::Apple)},
       .TriggerEffects = {
           self.After<DestroyEntityTask>().If(InvaderIs(EntityName::Apple)).Run(self.Flash(), TeachAll(self)),
           self.OnTurnStart()
               .Unless(Make<DoesEntityExistOnGridCondition>(EntityName::Apple))
               .Run(self.ProcessAtTurnStart())}});
}

ArtifactDefinition GrandmasterArtifact(Self self) {
  // A value that is looked up when it is used, not an invader chosen here. The trigger condition
  // and both tasks share it, so they all speak of the same newly created invader.
  const ValuePtr recruit = InvaderOf<CreateEntityTask>();
  // The shield is given if the recruit has none yet, but the teaching follows in either case and
  // goes to the artifact of the recruit's column. The IsType condition drops created entities that
  // are not of the EntityID kind, and tokens are dropped after that.
  return Commander(
      {.BaseValue = 10,
       .ValuePerLevel = 10,
       .NestedTooltips = {Keyword::Shield, Keyword::ArtifactXP},
       .TaskList = {If(Not(Make<IsEntityShieldedCondition>(recruit)), {Make<EntityShieldTask>(recruit, true)}),
                    TeachColumn(self, Make<EntityColumnValue>(recruit))},
       .TriggerEffects = {self.After<CreateEntityTask>()
                              .If(IsType(KindOf<EntityID>(), recruit))
                              .Unless(InvaderIs(Token))
                              .Run(self.Process())}});
}

ArtifactDefinition EclipseArtifact(Self self) {
  // The artifact that has just gained a level, shared by the type test, the level test and the
  // lookup of its position.
  const ValuePtr levelled = NearestArg<LevelUpArtifactTask>(ArgKey::ModelID);
  // Two routes again. A column artifact that levels up is triggered at its position; once
  // ArtifactLevelCondition with 5 holds, that takes DarkMedal as well. This route uses Flash and
  // not Process, so a level-up does not hand out experience that could cause further level-ups. A
  // triple of dice outside the mini dice does go through Process and teaches all artifacts.
  return Commander({.BaseValue = 10,
                    .ValuePerLevel = 5,
                    .NestedTooltips = {Keyword::BaseDice, Keyword::Trigger},
                    .TaskList = {TeachAll(self)},
                    .TriggerEffects = {
                        self.After<LevelUpArtifactTask>()
                            .If(Make<IsArtifactTypeCondition>(levelled, ArtifactType::Column))
                            .If(AnyOf({Holds(ArtifactName::DarkMedal), Not(Make<ArtifactLevelCondition>(levelled, 5))}))
                            .Run(self.Flash(),
                                 Make<ForceTriggerArtifactAtPositionTask>(Make<ArtifactPositionValue>(levelled), self)),
                        self.At(Trigger::PreTask, Make<TripleOfDiceCondition>(Arg()))
                            .Unless(DuringMiniDice())
                            .Run(self.Process())}});
}

/// Its value is the experience that collected honey gives.
ArtifactDefinition HiveArtifact(Self self) {
  // SpawnHoneyTask is given the artifact itself rather than a number, so the value is not spent at
  // this point.
  return Commander({.BaseValue = 10,
                    .ValuePerLevel = 10,
                    .NestedTooltips = {Keyword::ShopToken, Keyword::ArtifactXP},
                    .TriggerEffects = {self.OnTurnStart().Run(Make<SpawnHoneyTask>(self))}});
}

// The effects are chained. Destroying an invader that is no token teaches all artifacts and adds 1
// to Rage through EncounterValueOperationTask; the end of that task then fires the second effect,
// which runs CheckBeastTask. The second effect does not test which counter changed, so changes to
// other counters made by the same task run the check too.
ArtifactDefinition HemophageArtifact(Self self) {
  return Commander(
      {.BaseValue = 10,
       .ValuePerLevel = 5,
       .NestedTooltips = {Keyword::ArtifactXP, Keyword::BaseDice, Keyword::DiceMult},
       .TaskList = {TeachAll(self), Make<EncounterValueOperationTask>(EncounterValue::Rage, Operation::Add, 1)},
       .TriggerEffects = {self.After<DestroyEntityTask>().Unless(InvaderIs(Token)).Run(self.Process()),
                          self.After<EncounterValueOperationTask>().Run(Make<CheckBeastTask>())}});
}

/// The starters of the two commanders that it oversees do the work.
ArtifactDefinition OverseerArtifact(Self /*self*/) { return Commander({}); }

/// With it a turn rolls one die fewer, and the dice come back as echoes in the next.
ArtifactDefinition PhantomArtifact(Self self) {
  // Goes through Process, so the value reaches PhantomTask from the task list and not from the
  // effect.
  return Commander({.BaseValue = 10,
                    .ValuePerLevel = 5,
                    .NestedTooltips = {Keyword::EchoDice, Keyword::ArtifactXP},
                    .ContextTags = {Tag::WhenTurnBegins},
                    .TaskList = {Make<PhantomTask>(self.Value(), self)},
                    .TriggerEffects = {self.OnTurnStart().Run(self.ProcessAtTurnStart())}});
}

// A starter needs a row here to be handed out by Starters(); writing its builder is not enough.
constexpr Entry Entries[] = {
    {ArtifactName::Prospect, ProspectArtifact},
    {ArtifactName::Mothership, MothershipArtifact},
    {ArtifactName::MegaBlob, MegaBlobArtifact},
    {ArtifactName::Kraken, KrakenArtifact},
    {ArtifactName::Shamby, ShambyArtifact},
    {ArtifactName::Nessie, NessieArtifact},
    {ArtifactName::Grandmaster, GrandmasterArtifact},
    {ArtifactName::Eclipse, EclipseArtifact},
    {ArtifactName::Hive, HiveArtifact},
    {ArtifactName::Hemophage, HemophageArtifact},
    {ArtifactName::Overseer, OverseerArtifact},
    {ArtifactName::Phantom, PhantomArtifact},
};

}  // namespace

// Gives a view of the static table and copies nothing.
std::span<const Entry> Starters() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
