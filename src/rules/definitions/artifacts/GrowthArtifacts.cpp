// Artifacts that answer to experience, levels and the loss of other artifacts.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/ArtifactChainTasks.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/BoardUpheavalTasks.h"
#include "rules/effects/ExperienceTasks.h"
#include "rules/effects/WindfallTasks.h"
#include "rules/engine/ArtifactConditions.h"
#include "rules/engine/ArtifactValues.h"

namespace Trovane::Definitions::Artifacts {
namespace {

// Defines artifacts that act when an artifact gains a level, receives experience or is destroyed.
// The usual shape is a task list that holds the work and a trigger that runs self.Process() to
// carry it out; several also process themselves from SpawnTaskList, so that arriving counts like a
// level gained. Astroflora instead names its tasks directly in each effect, and Grey Matter arms
// its effect turn by turn. Names and builders meet in the table at the end, which is how the rest
// of the program reaches them.
ArtifactDefinition AshenArrowArtifact(Self self) {
  // This is the artifact being destroyed, taken from the running task, and not Ashen Arrow itself.
  const ValuePtr lost = RunningArg(ArgKey::ModelID);
  // The effect comes before the destruction, so its conditions can still look at the artifact in
  // its slot. Testing for a column artifact is not enough: locks and the empty placeholder leave
  // their type at the same default as ordinary artifacts. The Curse test keeps an opening lock
  // from paying out, and the name test does so for the placeholder, which sets no rarity of its
  // own.
  return {.Rarity = Uncommon,
          .BaseValue = 20,
          .ValuePerLevel = 20,
          .ValuePerLevelType = Per::Attack,
          .ConstellationUnique = ArtifactName::Ruina,
          .NestedTooltips = {Keyword::Budge},
          .ContextTags = {Tag::GainBudge},
          .TaskList = {GainBudge(self), GiveAttackToAll(self.Value(), self)},
          .TriggerEffects = {self.Before<DestroyArtifactTask>()
                                 .If(Make<IsArtifactTypeCondition>(lost, ArtifactType::Column))
                                 .Unless(Equals(Make<ArtifactRarityValue>(lost), Curse))
                                 .Unless(Make<ArtifactNameCondition>(lost, ArtifactName::None))
                                 .Run(self.Process())}};
}

/// The shop's rarity carries its value for as long as it is held.
ArtifactDefinition AstrofloraArtifact(Self self) {
  // Gains and loss have to balance. Arrival adds the full value, each level adds only the
  // per-level step, and destruction removes the full value as it then stands. With 10 on arrival
  // and two levels of 10 each, 30 has been added and a value of 30 is taken away. Adding the full
  // value at every level would leave a surplus behind. The ModelID condition limits the removal to
  // this artifact's own destruction.
  return {
      .Rarity = Common,
      .BaseValue = 10,
      .ValuePerLevel = 10,
      .ValuePerLevelType = Per::Percent,
      .IsCannotBeTriggered = true,
      .NestedTooltips = {Keyword::ShopRarity},
      .TriggerEffects =
          {self.After<DestroyArtifactTask>().If(self.Is(ArgKey::ModelID)).Run(Make<RemoveShopRarityTask>(self.Value())),
           self.OnLevelUp().Run(GainShopRarity(Make<ArtifactValuePerLevelValue>(self)))},
      .SpawnTaskList = {GainShopRarity(self.Value())}};
}

ArtifactDefinition DreamEyeArtifact(Self self) {
  return {.Rarity = Rare,
          .Cost = 3,
          .BaseValue = 5,
          .ValuePerLevel = 5,
          .ValuePerLevelType = Per::XP,
          .NestedTooltips = {Keyword::ArtifactXP},
          .TaskList = {Make<UltraCoolantTask>(self, self.Value())},
          .TriggerEffects = {self.OnLevelUp().Run(self.Process())},
          .SpawnTaskList = {self.Process()}};
}

// The trigger has no condition on which artifact levels up, so any level counts. The same moment
// is handed to both arming calls: RearmEveryTurn serves the turns to come, and ArmForThisTurn
// covers the turn of arrival, whose start has already passed.
ArtifactDefinition GreyMatterArtifact(Self self) {
  const EffectBuilder moment = After<LevelUpArtifactTask>();
  return {.Rarity = Rare,
          .Cost = 3,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::MiniDice,
          .NestedTooltips = {Keyword::ShopToken, Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {GainShopTokens(1, self), GainMiniDice(self.Value())},
          .TriggerEffects = {self.RearmEveryTurn(moment)},
          .SpawnTaskList = {self.ArmForThisTurn(moment)}};
}

// Scales with the experience just received, read from the nearest experience task. At a value of
// 0.3, a gift of 10 experience yields 3 global mult. The condition on ModelID keeps gifts to other
// artifacts from counting.
ArtifactDefinition JupiterBrainArtifact(Self self) {
  return {.Rarity = Legendary,
          .BaseValue = 0.3F,
          .ValuePerLevel = 0.3F,
          .ValuePerLevelType = Per::GlobalMult,
          .IsCannotBeTriggered = true,
          .NestedTooltips = {Keyword::ArtifactXP, Keyword::GlobalMult},
          .TaskList = {GainMult(Times(self.Value(), NearestArg<GiveArtifactXPTask>(ArgKey::Value)), self)},
          .TriggerEffects = {self.After<GiveArtifactXPTask>().If(self.Is(ArgKey::ModelID)).Run(self.Process())}};
}

ArtifactDefinition NeuronArtifact(Self self) {
  return {.Rarity = Common,
          .BaseValue = 15,
          .ValuePerLevel = 10,
          .ValuePerLevelType = Per::Attack,
          .ContextHighlight = Tag::BottomUnitOfColumn,
          .TaskList = {GiveAttack(self.BottomInvader(), self.Value(), self)},
          .TriggerEffects = {self.After<LevelUpArtifactTask>().Run(self.Process())}};
}

// Has no SpawnTaskList, unlike Stone Chisel or Wormhole, so picking it up does nothing by itself
// and the first reward comes with the first level gained.
ArtifactDefinition PandoraBoxArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::GlobalMult,
          .NestedTooltips = {Keyword::GlobalMult},
          .TaskList = {Make<PandoraBoxTask>(), GainMult(self.Value(), self)},
          .TriggerEffects = {self.OnLevelUp().Run(self.Process())}};
}

ArtifactDefinition StoneChiselArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 20,
          .ValuePerLevel = 20,
          .ValuePerLevelType = Per::Attack,
          .NestedEntity = EntityName::Pawn,
          .CommanderUnique = CommanderName::Grandmaster,
          .TaskList = {Spawn(EntityName::Pawn, self, self.Value())},
          .TriggerEffects = {self.OnLevelUp().Run(self.Process())},
          .SpawnTaskList = {self.Process()}};
}

ArtifactDefinition WormholeArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::GlobalMult,
          .NestedTooltips = {Keyword::Chrono, Keyword::GlobalMult},
          .ContextTags = {Tag::GainChrono},
          .TaskList = {GainChrono(self), GainChrono(self), GainChrono(self), GainMult(self.Value(), self)},
          .TriggerEffects = {self.OnLevelUp().Run(self.Process())},
          .SpawnTaskList = {self.Process()}};
}

// The shop rarity is a fixed 10 each time, while the mini dice follow the artifact's value. Unlike
// Astroflora, it has no effect that takes the rarity back when it is destroyed.
ArtifactDefinition XenoSeedArtifact(Self self) {
  return {.Rarity = Rare,
          .Cost = 3,
          .BaseValue = 2,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::MiniDice,
          .NestedTooltips = {Keyword::ShopRarity, Keyword::MiniDice},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {GainShopRarity(10), GainMiniDice(self.Value(), self)},
          .TriggerEffects = {self.OnLevelUp().Run(self.Process())},
          .SpawnTaskList = {self.Process()}};
}

constexpr Entry Entries[] = {
    {ArtifactName::AshenArrow, AshenArrowArtifact},     {ArtifactName::Astroflora, AstrofloraArtifact},
    {ArtifactName::DreamEye, DreamEyeArtifact},         {ArtifactName::GreyMatter, GreyMatterArtifact},
    {ArtifactName::JupiterBrain, JupiterBrainArtifact}, {ArtifactName::Neuron, NeuronArtifact},
    {ArtifactName::PandoraBox, PandoraBoxArtifact},     {ArtifactName::StoneChisel, StoneChiselArtifact},
    {ArtifactName::Wormhole, WormholeArtifact},         {ArtifactName::XenoSeed, XenoSeedArtifact},
};

}  // namespace

std::span<const Entry> GrowthArtifacts() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
