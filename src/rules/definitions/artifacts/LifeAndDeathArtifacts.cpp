// Artifacts that answer to invaders arriving and dying.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/effects/TileTasks.h"
#include "rules/engine/ControlFlowTasks.h"
#include "rules/engine/EntityConditions.h"
#include "rules/engine/EntityValues.h"

namespace Trovane::Definitions::Artifacts {
namespace {

// Defines artifacts that react to the tasks which create and destroy invaders. Effects placed
// after such a task reward the event, while one placed before it can still change the invader
// about to arrive. Conditions on the running task then narrow the event by token status, rarity,
// kin or column, and self.Process() runs the artifact's task list. Two of the definitions have a
// trigger but no task list, because their gain is worked out elsewhere. The table at the end makes
// the builders available by name.
ArtifactDefinition AngelFeatherArtifact(Self self) {
  // Guards only the shielding, so an invader that already has a shield is not given another. It is
  // built apart from the attack so that the attack is still granted in that case.
  const TaskPtr shield = If(Not(Make<IsEntityShieldedCondition>(self.BottomInvader())),
                            {Make<EntityShieldTask>(self.BottomInvader(), true)});
  // The outer test is needed because the death that fires this effect may have emptied the column,
  // leaving no bottom invader to shield or strengthen. Inside it, the shield step comes first and
  // the attack follows whether or not a shield was added.
  return {.Rarity = Uncommon,
          .BaseValue = 50,
          .ValuePerLevel = 30,
          .ValuePerLevelType = Per::Attack,
          .ContextHighlight = Tag::BottomUnitOfColumn,
          .NestedTooltips = {Keyword::Token, Keyword::Shield},
          .TaskList = {If(self.HasBottomInvader(), {shield, GiveAttack(self.BottomInvader(), self.Value(), self)})},
          .TriggerEffects = {self.After<DestroyEntityTask>().Unless(InvaderIs(Token)).Run(self.Process())}};
}

/// The gain is part of the Migo's own death; the effect only lights the card.
ArtifactDefinition BookOfTheDeadArtifact(Self self) {
  // There is no task list, so self.Process() gives nothing from here, neither after a death nor on
  // arrival. Adding a GainMult task to match the value would pay the gain a second time.
  return {.Rarity = Common,
          .Cost = 1,
          .BaseValue = 3,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::GlobalMult,
          .IsCannotBeTriggered = true,
          .ContextHighlight = Tag::Migo,
          .NestedTooltips = {Keyword::OnDestroy, Keyword::GlobalMult, Keyword::ShopToken},
          .ContextTags = {Tag::OnDeath},
          .TriggerEffects = {self.After<DestroyEntityTask>().If(InvaderIsKinOf(EntityName::Migo)).Run(self.Process())},
          .SpawnTaskList = {self.Process()}};
}

/// The score is part of the invader's own death; the effect only lights the card.
ArtifactDefinition BuzzsawArtifact(Self self) {
  // Here too the task list is left out on purpose of the rule above: the value is read by the
  // invader's death, and a scoring task added here would come on top of it. Tokens light the card
  // as well, since the trigger has no condition.
  return {.Rarity = Rare,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::X,
          .IsCannotBeTriggered = true,
          .NestedTooltips = {Keyword::OnDestroy},
          .ContextTags = {Tag::OnDeath},
          .TriggerEffects = {self.After<DestroyEntityTask>().Run(self.Process())}};
}

// Has no token condition, so every destroyed invader pays, unlike Pitchfork or Venus Flytrap. With
// half a point of global mult for each level, its value is not always a whole number.
ArtifactDefinition CompostBinArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 1,
          .ValuePerLevel = 0.5F,
          .ValuePerLevelType = Per::GlobalMult,
          .NestedTooltips = {Keyword::GlobalMult},
          .TaskList = {GainMult(self.Value(), self)},
          .TriggerEffects = {self.After<DestroyEntityTask>().Run(self.Process())}};
}

ArtifactDefinition EnPassantArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 2,
          .ValuePerLevel = 2,
          .ValuePerLevelType = Per::MiniDice,
          .CommanderUnique = CommanderName::Grandmaster,
          .ContextHighlight = Tag::NonToken,
          .NestedTooltips = {Keyword::Token, Keyword::Chrono, Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice, Tag::GainChrono},
          .TaskList = {GainChrono(self), GainMiniDice(self.Value(), self)},
          .TriggerEffects = {self.After<DestroyEntityTask>().Unless(InvaderIs(Token)).Run(self.Process())}};
}

// Watches arrivals instead of deaths and leaves tokens out. The tile is built before the attack is
// handed out, and the attack goes to one random target, where Golden Bell gives the same amount to
// all.
ArtifactDefinition FortressArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 30,
          .ValuePerLevel = 30,
          .ValuePerLevelType = Per::Attack,
          .CommanderUnique = CommanderName::Grandmaster,
          .NestedTooltips = {Keyword::Token},
          .TaskList = {Make<BuildRandomTileTask>(), GiveAttackToRandom(self.Value(), self)},
          .TriggerEffects = {self.After<CreateEntityTask>().Unless(InvaderIs(Token)).Run(self.Process())}};
}

// Listens for a named trigger instead of a task, so there is no running invader for a condition or
// value to refer to.
ArtifactDefinition GalactoryArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 50,
          .ValuePerLevel = 50,
          .ValuePerLevelType = Per::Attack,
          .ConstellationUnique = ArtifactName::Nullus,
          .TaskList = {GiveAttackToAll(self.Value(), self)},
          .TriggerEffects = {self.At(Trigger::OverflowGrid).Run(self.Process())}};
}

// Must act before the creation task, because it works by raising that task's Value argument. At a
// value of 15, an invader about to be created with 50 arrives with 65. There is no condition, so
// tokens gain as well.
ArtifactDefinition GlassTeethArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 15,
          .ValuePerLevel = 15,
          .ValuePerLevelType = Per::Attack,
          .IsCannotBeTriggered = true,
          .TaskList = {Make<ModTask>(ArgKey::Value, Operation::Add, self.Value(), NearestTask<CreateEntityTask>())},
          .TriggerEffects = {self.Before<CreateEntityTask>().Run(self.Process())}};
}

// The two rarities are joined by AnyOf because an invader has one rarity at a time; requiring both
// would never be met.
ArtifactDefinition GoldenBellArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 30,
          .ValuePerLevel = 30,
          .ValuePerLevelType = Per::Attack,
          .TaskList = {GiveAttackToAll(self.Value(), self)},
          .TriggerEffects = {
              self.After<CreateEntityTask>().If(AnyOf({InvaderIs(Rare), InvaderIs(Legendary)})).Run(self.Process())}};
}

ArtifactDefinition LemonadeArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::GlobalMult,
          .ConstellationUnique = ArtifactName::Fortuna,
          .NestedTooltips = {Keyword::Token, Keyword::GlobalMult, Keyword::ShopToken},
          .TaskList = {GainShopTokens(1, self), GainMult(self.Value(), self)},
          .TriggerEffects = {self.After<CreateEntityTask>().Unless(InvaderIs(Token)).Run(self.Process())}};
}

// Compares the column of the destroyed invader with this artifact's own position, so deaths in
// other columns are ignored. The effect runs after the destruction, and therefore relies on the
// invader's column still being readable by its EntityID at that point.
ArtifactDefinition ParasiteArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 2,
          .ValuePerLevel = 2,
          .ValuePerLevelType = Per::GlobalMult,
          .CommanderUnique = CommanderName::Nessie,
          .NestedTooltips = {Keyword::MiniDice, Keyword::GlobalMult},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {GainMiniDice(1, self), GainMult(self.Value(), self)},
          .TriggerEffects = {self.After<DestroyEntityTask>()
                                 .If(Equals(Make<EntityColumnValue>(RunningArg(ArgKey::EntityID)), self.Position()))
                                 .Run(self.Process())}};
}

ArtifactDefinition PitchforkArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 15,
          .ValuePerLevel = 10,
          .ValuePerLevelType = Per::Attack,
          .ContextHighlight = Tag::NonToken,
          .NestedTooltips = {Keyword::Token},
          .TaskList = {GiveAttackToAll(self.Value(), self)},
          .TriggerEffects = {self.After<DestroyEntityTask>().Unless(InvaderIs(Token)).Run(self.Process())}};
}

// Armed in two places like Grey Matter: RearmEveryTurn for later turns, and ArmForThisTurn on
// arrival so that the current turn is not missed. Any death will do, tokens included. The three
// spawn tasks are separate, and each one receives the full value, so at 50 the rifts get 50 apiece
// and the amount is not shared out among them.
ArtifactDefinition TheWatcherArtifact(Self self) {
  const EffectBuilder moment = After<DestroyEntityTask>();
  return {.Rarity = Uncommon,
          .BaseValue = 50,
          .ValuePerLevel = 50,
          .ValuePerLevelType = Per::Attack,
          .NestedEntity = EntityName::VoidRift,
          .ConstellationUnique = ArtifactName::Corvus,
          .NestedTooltips = {Keyword::GlobalMult},
          .TaskList = {Spawn(EntityName::VoidRift, {}, self.Value()), Spawn(EntityName::VoidRift, {}, self.Value()),
                       Spawn(EntityName::VoidRift, {}, self.Value())},
          .TriggerEffects = {self.RearmEveryTurn(moment)},
          .SpawnTaskList = {self.ArmForThisTurn(moment)}};
}

// Only the global mult grows with the artifact's level; the shop rarity stays at 5 for each death.
ArtifactDefinition VenusFlytrapArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::GlobalMult,
          .ContextHighlight = Tag::NonToken,
          .NestedTooltips = {Keyword::Token, Keyword::ShopRarity, Keyword::GlobalMult},
          .TaskList = {GainShopRarity(5), GainMult(self.Value(), self)},
          .TriggerEffects = {self.After<DestroyEntityTask>().Unless(InvaderIs(Token)).Run(self.Process())}};
}

// The value is a percentage and not an amount of attack. At 20, the death of an invader with 150
// attack gives 30 to a random one. The attack is read from the invader of the destroy task after
// that task has run, so it must remain available after death.
ArtifactDefinition WhalefallArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 20,
          .ValuePerLevel = 10,
          .ValuePerLevelType = Per::Percent,
          .IsCannotBeTriggered = true,
          .CommanderUnique = CommanderName::Nessie,
          .TaskList = {GiveAttackToRandom(PercentOf(self.Value(), AttackOf(InvaderOf<DestroyEntityTask>())), self)},
          .TriggerEffects = {self.After<DestroyEntityTask>().Run(self.Process())}};
}

// Each row ties a name to its builder. A builder left out of the table cannot be found from
// outside, since the functions are local to this unit.
constexpr Entry Entries[] = {
    {ArtifactName::AngelFeather, AngelFeatherArtifact}, {ArtifactName::BookOfTheDead, BookOfTheDeadArtifact},
    {ArtifactName::Buzzsaw, BuzzsawArtifact},           {ArtifactName::CompostBin, CompostBinArtifact},
    {ArtifactName::EnPassant, EnPassantArtifact},       {ArtifactName::Fortress, FortressArtifact},
    {ArtifactName::Galactory, GalactoryArtifact},       {ArtifactName::GlassTeeth, GlassTeethArtifact},
    {ArtifactName::GoldenBell, GoldenBellArtifact},     {ArtifactName::Lemonade, LemonadeArtifact},
    {ArtifactName::Parasite, ParasiteArtifact},         {ArtifactName::Pitchfork, PitchforkArtifact},
    {ArtifactName::TheWatcher, TheWatcherArtifact},     {ArtifactName::VenusFlytrap, VenusFlytrapArtifact},
    {ArtifactName::Whalefall, WhalefallArtifact},
};

}  // namespace

std::span<const Entry> LifeAndDeathArtifacts() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
