// Artifacts that answer to pairs, triples and quadruples in any column.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/ArtifactRuleTasks.h"
#include "rules/effects/ExtraScoringTasks.h"
#include "rules/effects/InvaderLifecycleTasks.h"
#include "rules/effects/SacrificeTasks.h"
#include "rules/effects/WindfallTasks.h"
#include "rules/engine/EntityValues.h"

namespace Trovane::Definitions::Artifacts {
namespace {

// `GainBudge` takes no amount, so two budges are written as two tasks. Only the attack uses the
// value, with its base of 30 and 15 per level.
ArtifactDefinition BoomboxArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 30,
          .ValuePerLevel = 15,
          .ValuePerLevelType = Per::Attack,
          .ConstellationUnique = ArtifactName::Volcanus,
          .NestedTooltips = {Keyword::Budge},
          .ContextTags = {Tag::GainBudge},
          .TaskList = {GainBudge(self), GainBudge(self), GiveAttackToAll(self.Value(), self)},
          .TriggerEffects = {self.OnAnyTriple().Run(self.Process())}};
}

// `Unless` adds a negated test to the moment, so a pair that comes up during the mini dice gives
// nothing.
ArtifactDefinition CometArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 1,
          .ValuePerLevel = 0.5F,
          .ValuePerLevelType = Per::GlobalMult,
          .NestedTooltips = {Keyword::BaseDice, Keyword::GlobalMult},
          .TaskList = {GainMult(self.Value(), self)},
          .TriggerEffects = {self.OnAnyPair().Unless(DuringMiniDice()).Run(self.Process())}};
}

// The highlight and the tooltip are set apart from `DarkTowerTask`, so a change to what the task
// does has to be repeated in them by hand.
ArtifactDefinition DarkTowerArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::X,
          .CommanderUnique = CommanderName::Eclipse,
          .ContextHighlight = Tag::HighestATK,
          .NestedTooltips = {Keyword::Repeat},
          .TaskList = {Make<DarkTowerTask>(self.Value(), self)},
          .TriggerEffects = {self.OnAnyTriple().Run(self.Process())}};
}

// Both tasks stand behind the test for a bottom invader, since each needs one to act on. The
// on-destroy effect is listed before the attack, so whatever it changes is changed by the time the
// attack is given.
ArtifactDefinition DeimosArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 10,
          .ValuePerLevel = 10,
          .ValuePerLevelType = Per::Attack,
          .ContextHighlight = Tag::BottomUnitOfColumn,
          .NestedTooltips = {Keyword::OnDestroy},
          .TaskList = {If(self.HasBottomInvader(), {Make<ProcessEntityOnDestroyTask>(self.BottomInvader()),
                                                    GiveAttack(self.BottomInvader(), self.Value(), self)})},
          .TriggerEffects = {self.OnAnyPair().Unless(DuringMiniDice()).Run(self.Process())}};
}

// The only artifact in this table that answers to quadruples.
ArtifactDefinition DreadKnotArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 150,
          .ValuePerLevel = 150,
          .ValuePerLevelType = Per::Attack,
          .CommanderUnique = CommanderName::Kraken,
          .TaskList = {GiveAttackToAll(self.Value(), self)},
          .TriggerEffects = {self.OnAnyQuadruple().Run(self.Process())}};
}

// The 3 shop tokens are a fixed number, while the mult comes from the value, whose base also
// happens to be 3. Changing the base value or the growth changes only the mult.
ArtifactDefinition DysonSphereArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 3,
          .ValuePerLevel = 3,
          .ValuePerLevelType = Per::GlobalMult,
          .NestedTooltips = {Keyword::ShopToken, Keyword::GlobalMult},
          .TaskList = {GainShopTokens(3, self), GainMult(self.Value(), self)},
          .TriggerEffects = {self.OnAnyTriple().Run(self.Process())}};
}

// The value is a percentage in whole numbers: the base passes 10 for ten percent, not 0.1. It goes
// only to the shop rarity, so the honey does not depend on the level here.
ArtifactDefinition FlowerPotArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 10,
          .ValuePerLevel = 10,
          .ValuePerLevelType = Per::Percent,
          .CommanderUnique = CommanderName::Hive,
          .NestedTooltips = {Keyword::ShopRarity},
          .TaskList = {Make<SpawnHoneyTask>(self, /*forced=*/true), Make<AddTempShopRarityTask>(self.Value())},
          .TriggerEffects = {self.OnAnyTriple().Run(self.Process())}};
}

// The `If` has no other branch, so without a bottom invader the list does nothing.
ArtifactDefinition GuillotineArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::Budge,
          .ContextHighlight = Tag::BottomUnitOfColumn,
          .NestedTooltips = {Keyword::BaseDice, Keyword::Budge},
          .TaskList = {If(self.HasBottomInvader(), {Make<AssassinTask>(self.BottomInvader(), /*isGuillotine=*/true)})},
          .TriggerEffects = {self.OnAnyPair().Unless(DuringMiniDice()).Run(self.Process())}};
}

// `Spawn` gets neither a cell to launch from nor added attack, so both go on empty. The blob is
// named twice, as the nested entity and as what is spawned, and the two have to be changed
// together.
ArtifactDefinition LeakyFaucetArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 0.5F,
          .ValuePerLevel = 0.5F,
          .ValuePerLevelType = Per::GlobalMult,
          .NestedEntity = EntityName::MiniBlob,
          .NestedTooltips = {Keyword::BaseDice, Keyword::GlobalMult, Keyword::MiniDice},
          .TaskList = {Spawn(EntityName::MiniBlob), GainMult(self.Value(), self)},
          .TriggerEffects = {self.OnAnyPair().Unless(DuringMiniDice()).Run(self.Process())}};
}

// Unlike Comet, this has no mini dice test, so a pair during the mini dice pays as well. The
// single shop token is fixed, and only the mult follows the value.
ArtifactDefinition LoneStarArtifact(Self self) {
  return {.Rarity = Special,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::GlobalMult,
          .NestedTooltips = {Keyword::ShopToken, Keyword::GlobalMult},
          .TaskList = {GainShopTokens(1, self), GainMult(self.Value(), self)},
          .TriggerEffects = {self.OnAnyPair().Run(self.Process())}};
}

// The target is given as a value, not as an identifier, because the invader with the most attack
// can be a different one at each trigger.
ArtifactDefinition LongNoseArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 10,
          .ValuePerLevel = 5,
          .ValuePerLevelType = Per::Attack,
          .ContextHighlight = Tag::HighestATK,
          .TaskList = {GiveAttack(Make<EntityWithMostAttackValue>(), self.Value(), self)},
          .TriggerEffects = {self.OnAnyPair().Run(self.Process())}};
}

// Gives the same kind of gain as Comet, but for triples and with no mini dice test.
ArtifactDefinition PyramidArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 4,
          .ValuePerLevel = 2,
          .ValuePerLevelType = Per::GlobalMult,
          .NestedTooltips = {Keyword::GlobalMult},
          .TaskList = {GainMult(self.Value(), self)},
          .TriggerEffects = {self.OnAnyTriple().Run(self.Process())}};
}

// Half a die per level makes one whole die for every two levels, which is why the level type is
// the one counted per 2 levels. The artifact grants mini dice itself, so without the `Unless` a
// pair during them could grant still more.
ArtifactDefinition ToadHeadArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 1,
          .ValuePerLevel = 0.5F,
          .ValuePerLevelType = Per::MiniDicePer2Level,
          .NestedTooltips = {Keyword::BaseDice, Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {GainMiniDice(self.Value(), self)},
          .TriggerEffects = {self.OnAnyPair().Unless(DuringMiniDice()).Run(self.Process())}};
}

// The only triple artifact in this table that leaves out the mini dice: it grants them, and a
// triple during them could otherwise feed itself. The chrono hangs on the same trigger, so it is
// held back too.
ArtifactDefinition TrinityStarArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 3,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::MiniDice,
          .NestedTooltips = {Keyword::BaseDice, Keyword::MiniDice, Keyword::Chrono},
          .ContextTags = {Tag::GainMiniDice, Tag::GainChrono},
          .TaskList = {GainMiniDice(self.Value(), self), GainChrono(self)},
          .TriggerEffects = {self.OnAnyTriple().Unless(DuringMiniDice()).Run(self.Process())}};
}

// Budge and chrono take no amount, so a triple gives the same of both at any level, and only the
// mult grows.
ArtifactDefinition TripleRainbowArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 3,
          .ValuePerLevel = 3,
          .ValuePerLevelType = Per::GlobalMult,
          .NestedTooltips = {Keyword::Budge, Keyword::Chrono, Keyword::GlobalMult},
          .ContextTags = {Tag::GainBudge, Tag::GainChrono},
          .TaskList = {GainBudge(self), GainChrono(self), GainMult(self.Value(), self)},
          .TriggerEffects = {self.OnAnyTriple().Run(self.Process())}};
}

// An artifact gets into the registry's index through its row here, and a name that another list
// also holds makes building that index throw. The rows hold pointers to the functions, so no
// definition is built until one is asked for.
constexpr Entry Entries[] = {
    {ArtifactName::Boombox, BoomboxArtifact},
    {ArtifactName::Comet, CometArtifact},
    {ArtifactName::DarkTower, DarkTowerArtifact},
    {ArtifactName::Deimos, DeimosArtifact},
    {ArtifactName::DreadKnot, DreadKnotArtifact},
    {ArtifactName::DysonSphere, DysonSphereArtifact},
    {ArtifactName::FlowerPot, FlowerPotArtifact},
    {ArtifactName::Guillotine, GuillotineArtifact},
    {ArtifactName::LeakyFaucet, LeakyFaucetArtifact},
    {ArtifactName::LoneStar, LoneStarArtifact},
    {ArtifactName::LongNose, LongNoseArtifact},
    {ArtifactName::Pyramid, PyramidArtifact},
    {ArtifactName::ToadHead, ToadHeadArtifact},
    {ArtifactName::TrinityStar, TrinityStarArtifact},
    {ArtifactName::TripleRainbow, TripleRainbowArtifact},
};

}  // namespace

// The span does not own the rows. They live as long as the program, so it stays valid after the
// call.
std::span<const Entry> AnySetArtifacts() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
