#pragma once

#include "rules/core/ArtifactName.h"
#include "rules/core/ContextTag.h"
#include "rules/core/EntityName.h"
#include "rules/core/NestedTooltipName.h"
#include "rules/core/Rarity.h"
#include "rules/core/ValuePerLevelType.h"
#include "rules/engine/Fwd.h"
#include "rules/engine/Vocabulary.h"

/// The cards themselves, and the words that they are written in.
namespace Trovane::Definitions {

using enum Rarity;
using Keyword = NestedTooltipName;
using Tag = ContextTag;
using Per = ValuePerLevelType;

TaskPtr If(const ConditionPtr& condition, TaskList then, TaskList otherwise = {});
TaskPtr Repeat(Arg times, TaskList tasks);

// The gains. Each shows at its source, if it has one.
TaskPtr GainMult(Arg amount, Arg source = {});
TaskPtr GainMiniDice(Arg amount, Arg source = {});
TaskPtr GainShopTokens(Arg amount, Arg source = {});
TaskPtr GainBudge(Arg source = {});
TaskPtr GainChrono(Arg source = {});
TaskPtr MultiplyMult(Arg factor, Arg source);
TaskPtr GainShopRarity(Arg amount);
TaskPtr SpendBudge(int amount);

TaskPtr GiveAttack(Arg invader, Arg amount, Arg source = {});
TaskPtr GiveAttackToAll(Arg amount, Arg source);
TaskPtr GiveAttackToRandom(Arg amount, Arg source);
/// On a random free cell, launched from the cell `from` if that is one.
TaskPtr Spawn(Arg invader, Arg from = {}, Arg addedAttack = {});
/// Gives the invader that is about to score more passes. It names that scoring task where a card may leave it to be
/// found just below the repeat: both reach the same task, and saved runs hold the named one.
TaskPtr ScoreAgain(Arg times);

ValuePtr AttackOf(Arg invader);
/// The invader that the nearest running `T` is about.
template <class T>
ValuePtr InvaderOf() {
  return NearestArg<T>(ArgKey::EntityID);
}

ConditionPtr Holds(ArtifactName artifact);
ConditionPtr IsOutOf(EncounterValue token);
ConditionPtr DuringMiniDice();
/// The name is that of a plain invader or of its warped twin.
ConditionPtr IsKinOf(const ValuePtr& name, EntityName plain);

// About the invader of the innermost running task.
ConditionPtr InvaderIs(Rarity rarity);
ConditionPtr InvaderIs(EntityName name);
ConditionPtr InvaderIsKinOf(EntityName plain);
/// The innermost running task gives a shield, or breaks one.
ConditionPtr ShieldIsGiven();
ConditionPtr ShieldIsBroken();

}  // namespace Trovane::Definitions
