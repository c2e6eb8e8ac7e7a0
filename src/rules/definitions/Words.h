#pragma once

#include "rules/core/ContextTag.h"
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

}  // namespace Trovane::Definitions
