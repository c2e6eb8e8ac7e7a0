// Artifacts that answer to invaders moving, and to their charges and shields.

#include "rules/definitions/artifacts/Self.h"
#include "rules/effects/ChargeTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/effects/MovementTasks.h"

namespace Trovane::Definitions::Artifacts {
namespace {

// Both the receiver and the amount come from the charge task that is running: at a value of 20,
// spending 3 charges gives that invader 60 attack. Outside such a task the list has nothing to
// read, which is why the artifact is marked as one that cannot be triggered.
ArtifactDefinition BoltHeadArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 20,
          .ValuePerLevel = 20,
          .ValuePerLevelType = Per::Attack,
          .IsCannotBeTriggered = true,
          .ContextHighlight = Tag::HasCharge,
          .NestedTooltips = {Keyword::Charge},
          .TaskList = {GiveAttack(InvaderOf<EntityChargeTask>(),
                                  Times(self.Value(), NearestArg<EntityChargeTask>(ArgKey::Value)), self)},
          .TriggerEffects = {self.OnChargeSpent().Run(self.Process())}};
}

// A shield given to one invader boosts all of them, not just its bearer. The list reads nothing
// from the shield task, so it also works when another effect triggers the artifact.
ArtifactDefinition CocoonShieldArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 15,
          .ValuePerLevel = 15,
          .ValuePerLevelType = Per::Attack,
          .NestedTooltips = {Keyword::Shield},
          .TaskList = {GiveAttackToAll(self.Value(), self)},
          .TriggerEffects = {self.At(Trigger::PostTask, ShieldIsGiven()).Run(self.Process())}};
}

ArtifactDefinition FishLegsArtifact(Self self) {
  // Built once and used twice, so that the effect that rearms each turn and the one armed on
  // spawning wait for the same moment. Change the moment here and not in one of the two places.
  const EffectBuilder moment = At(Trigger::MoveEntityTrigger);
  // SpawnTaskList arms the effect for the turn in which the artifact arrives, and RearmEveryTurn
  // covers the turns that follow. The four mini dice are fixed; levels raise the multiplier alone.
  return {.Rarity = Rare,
          .BaseValue = 3,
          .ValuePerLevel = 2,
          .ValuePerLevelType = Per::GlobalMult,
          .ContextHighlight = Tag::MovingUnit,
          .NestedTooltips = {Keyword::MiniDice, Keyword::GlobalMult},
          .ContextTags = {Tag::GainMiniDice},
          .TaskList = {GainMiniDice(4, self), GainMult(self.Value(), self)},
          .TriggerEffects = {self.RearmEveryTurn(moment)},
          .SpawnTaskList = {self.ArmForThisTurn(moment)}};
}

// Stands on the same trigger as FishLegs but is not armed by turn, so it answers to each move: at
// a value of 0.3, three moves add 0.9.
ArtifactDefinition PawnmowerArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 0.3F,
          .ValuePerLevel = 0.3F,
          .ValuePerLevelType = Per::GlobalMult,
          .ContextHighlight = Tag::MovingUnit,
          .NestedTooltips = {Keyword::GlobalMult},
          .TaskList = {GainMult(self.Value(), self)},
          .TriggerEffects = {self.At(Trigger::MoveEntityTrigger).Priority(-1).Run(self.Process())}};
}

// Answers to broken shields, where CocoonShield answers to given ones, and hands its value on as
// shop rarity.
ArtifactDefinition PineHeadArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 3,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::Percent,
          .ConstellationUnique = ArtifactName::Aegis,
          .NestedTooltips = {Keyword::Shield, Keyword::ShopRarity},
          .TaskList = {GainShopRarity(self.Value())},
          .TriggerEffects = {self.At(Trigger::PostTask, ShieldIsBroken()).Run(self.Process())}};
}

// Processes the whole artifact once per charge spent, so 3 charges at a value of 1 add 3 in three
// separate steps. BoltHead multiplies inside a single run instead. As the count is read in the
// effect and not in TaskList, a trigger from elsewhere gives one plain run.
ArtifactDefinition RedValveArtifact(Self self) {
  return {.Rarity = Rare,
          .BaseValue = 1,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::GlobalMult,
          .ContextHighlight = Tag::HasCharge,
          .NestedTooltips = {Keyword::Charge, Keyword::GlobalMult},
          .TaskList = {GainMult(self.Value(), self)},
          .TriggerEffects = {
              self.OnChargeSpent().Run(Repeat(NearestArg<EntityChargeTask>(ArgKey::Value), {self.Process()}))}};
}

ArtifactDefinition SaterpillarArtifact(Self self) {
  // The arming pattern of FishLegs, here with a broken shield as the moment.
  const EffectBuilder moment = At(Trigger::PostTask, ShieldIsBroken());
  // The list gives a shield to a random invader, and that shield can break in turn. A standing
  // effect would then pay out again at each break, so the arming by turn matters here.
  return {.Rarity = Rare,
          .BaseValue = 2,
          .ValuePerLevel = 1,
          .ValuePerLevelType = Per::GlobalMult,
          .NestedTooltips = {Keyword::Shield, Keyword::GlobalMult},
          .TaskList = {Make<GiveRandomInvaderShieldTask>(), GainMult(self.Value(), self)},
          .TriggerEffects = {self.RearmEveryTurn(moment)},
          .SpawnTaskList = {self.ArmForThisTurn(moment)}};
}

// Waits for MoveEntityTask and not for MoveEntityTrigger, since the list takes the moved invader
// from that task. A trigger from elsewhere would have no such invader, hence IsCannotBeTriggered.
ArtifactDefinition VroombaArtifact(Self self) {
  return {.Rarity = Uncommon,
          .BaseValue = 15,
          .ValuePerLevel = 15,
          .ValuePerLevelType = Per::Attack,
          .IsCannotBeTriggered = true,
          .ContextHighlight = Tag::MovingUnit,
          .TaskList = {GiveAttack(InvaderOf<MoveEntityTask>(), self.Value(), self)},
          .TriggerEffects = {self.After<MoveEntityTask>().Run(self.Process())}};
}

// The order of the rows follows the names and carries no rule.
constexpr Entry Entries[] = {
    {ArtifactName::BoltHead, BoltHeadArtifact},       {ArtifactName::CocoonShield, CocoonShieldArtifact},
    {ArtifactName::FishLegs, FishLegsArtifact},       {ArtifactName::Pawnmower, PawnmowerArtifact},
    {ArtifactName::PineHead, PineHeadArtifact},       {ArtifactName::RedValve, RedValveArtifact},
    {ArtifactName::Saterpillar, SaterpillarArtifact}, {ArtifactName::Vroomba, VroombaArtifact},
};

}  // namespace

// Callers see the rows through a constant span and cannot change them.
std::span<const Entry> StatusArtifacts() { return Entries; }

}  // namespace Trovane::Definitions::Artifacts
