// Artifacts that answer to tokens, mini dice and honey being gained or spent.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/ArtifactRuleTasks.h"
#include "rules/effects/ExtraScoringTasks.h"
#include "rules/effects/GroupStatusTasks.h"
#include "rules/effects/HoneyTasks.h"
#include "rules/encounter/ValueTasks.h"

namespace Trovane::Definitions::Artifacts {
namespace {

// Builds artifacts that turn the gaining or spending of chronos, budges, mini dice and honey into
// mult, attack, dice or scoring. Each sets a rarity, a base value and a step per level, and
// self.Value() feeds the resulting number to its tasks, so levels change the strength and not the
// rule. Most effects stand for as long as the card is held, firing on a trigger or after a task;
// Ocarina's alone is armed turn by turn. The unit named beside the step must fit what the task
// does with the value.
ArtifactDefinition CrypticPatternArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 2,
          .ValuePerLevel = 2,
          .ValuePerLevelType = Per::GlobalMult,
          .ContextHighlight = Tag::GainBudgeOrChrono,
          .NestedTooltips = {Keyword::Budge, Keyword::Chrono, Keyword::GlobalMult},
          .TaskList = {GainMult(self.Value(), self)},
          .TriggerEffects = {self.At(Trigger::GainExcessBudgeOrReroll).Run(self.Process())}};
}

// Collecting honey does two things, but only the mult is in the task list. The recharge hangs on
// the effect itself, so processing the card by any other way gives mult without recharging an
// invader.
ArtifactDefinition HotBuzzArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::GlobalMult,
          .CommanderUnique = CommanderName::Hive,
          .ContextHighlight = Tag::HasCharge,
          .NestedTooltips = {Keyword::Charge, Keyword::GlobalMult},
          .TaskList = {GainMult(self.Value(), self)},
          .TriggerEffects = {self.After<CollectHoneyTask>().Run(
              self.Process(), Make<RechargeRandomInvaderAndGiveAttackTask>(0, self))}};
}

// Only the mult follows the level, in steps of 0.5. The shop rarity stays at 10 for each chrono
// spent.
ArtifactDefinition MoonflowerArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 0.5F,
          .ValuePerLevel = 0.5F,
          .ValuePerLevelType = Per::GlobalMult,
          .CommanderUnique = CommanderName::Shambler,
          .NestedTooltips = {Keyword::Chrono, Keyword::GlobalMult, Keyword::ShopRarity},
          .TaskList = {GainMult(self.Value(), self), Make<AddTempShopRarityTask>(10)},
          .TriggerEffects = {self.At(Trigger::SpendChrono).Run(self.Process())}};
}

ArtifactDefinition OcarinaArtifact(Self self) {
  // One moment serves both uses below, so the two cannot come to wait for different things. The
  // effect list arms the card for each turn that begins, and the spawn list arms it for the turn
  // in which it arrives, which would otherwise be missed.
  const EffectBuilder moment = At(Trigger::SpendChrono);
  return {.Rarity = Uncommon,
          .BaseValue = 2,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::MiniDice,
          .NestedTooltips = {Keyword::Chrono, Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {GainMiniDice(self.Value(), self)},
          .TriggerEffects = {self.RearmEveryTurn(moment)},
          .SpawnTaskList = {self.ArmForThisTurn(moment)}};
}

// A standing effect with none of Ocarina's arming, so a second chrono spent in the same turn gives
// attack again.
ArtifactDefinition OrbitalLaserArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 25,
          .ValuePerLevel = 25,
          .ValuePerLevelType = Per::Attack,
          .NestedTooltips = {Keyword::Chrono},
          .TaskList = {GiveAttackToRandom(self.Value(), self)},
          .TriggerEffects = {self.At(Trigger::SpendChrono).Run(self.Process())}};
}

// Fires once for each GainBudgeTask and does not repeat by amount as Spiky Gel does.
ArtifactDefinition RocketShipArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 15,
          .ValuePerLevel = 15,
          .ValuePerLevelType = Per::Attack,
          .CommanderUnique = CommanderName::Mothership,
          .ContextHighlight = Tag::GainBudge,
          .NestedTooltips = {Keyword::Budge},
          .TaskList = {GiveAttackToRandom(self.Value(), self)},
          .TriggerEffects = {self.After<GainBudgeTask>().Run(self.Process())}};
}

// The card is processed once for each die gained, not once for each gain. At a value of 5, gaining
// 3 mini dice gives three lots of 5 attack, each with its own random pick, instead of one lot of
// 15.
ArtifactDefinition SpikyGelArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 5,
          .ValuePerLevel = 5,
          .ValuePerLevelType = Per::Attack,
          .CommanderUnique = CommanderName::Megablob,
          .ContextHighlight = Tag::GainMiniDice,
          .NestedTooltips = {Keyword::MiniDice},
          .TaskList = {GiveAttackToRandom(self.Value(), self)},
          .TriggerEffects = {self.After<GainMiniDiceTask>().Run(
              Repeat(NearestArg<GainMiniDiceTask>(ArgKey::Amount), {self.Process()}))}};
}

// The effect waits for GainRerollTask, though the tooltips speak of chronos: the rules use the
// word reroll for the same resource. Levels raise only the shop rarity, in steps of 5; the budge
// does not grow.
ArtifactDefinition SunflowerDialArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 5,
          .ValuePerLevel = 5,
          .ValuePerLevelType = Per::Percent,
          .ConstellationUnique = ArtifactName::Tempus,
          .NestedTooltips = {Keyword::Chrono, Keyword::Budge, Keyword::ShopRarity},
          .ContextTags = {Tag::GainBudge, Tag::GainChrono},
          .TaskList = {GainBudge(self), GainShopRarity(self.Value())},
          .TriggerEffects = {self.After<GainRerollTask>().Run(self.Process())}};
}

/// It also lets a budge wrap round between 6 and 1.
ArtifactDefinition TorpedoArtifact(Self self) {
  // The value is a number of invaders here, not an amount of attack: 2 at the base and 1 more for
  // each step.
  return {.Rarity = Legendary,
          .BaseValue = 2,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::Unit,
          .CommanderUnique = CommanderName::Mothership,
          .ContextHighlight = Tag::GainBudge,
          .NestedTooltips = {Keyword::Budge},
          .TaskList = {Make<ScoreRandomInvadersOutsideColumnTask>(/*position=*/-1, self.Value(), self)},
          .TriggerEffects = {self.After<GainBudgeTask>().Run(self.Process())}};
}

// An artifact left out of this table cannot be found through ResourceArtifacts, even though its
// factory compiles.
constexpr Entry Entries[] = {
    {ArtifactName::CrypticPattern, CrypticPatternArtifact},
    {ArtifactName::HotBuzz, HotBuzzArtifact},
    {ArtifactName::Moonflower, MoonflowerArtifact},
    {ArtifactName::Ocarina, OcarinaArtifact},
    {ArtifactName::OrbitalLaser, OrbitalLaserArtifact},
    {ArtifactName::RocketShip, RocketShipArtifact},
    {ArtifactName::SpikyGel, SpikyGelArtifact},
    {ArtifactName::SunflowerDial, SunflowerDialArtifact},
    {ArtifactName::Torpedo, TorpedoArtifact},
};

}  // namespace

// The view stays valid for the whole run, because the table is a constant at namespace scope.
std::span<const Entry> ResourceArtifacts() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
