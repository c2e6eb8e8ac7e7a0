#include "rules/definitions/Words.h"

#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ControlFlowTasks.h"

namespace Trovane::Definitions {

TaskPtr If(const ConditionPtr& condition, TaskList then, TaskList otherwise) {
  return Make<ConditionalTask>(condition, std::move(then), std::move(otherwise));
}

TaskPtr Repeat(Arg times, TaskList tasks) { return Make<LoopTask>(std::move(tasks), std::move(times)); }

TaskPtr GainMult(Arg amount, Arg source) { return Make<GainGlobalMultTask>(std::move(amount), std::move(source)); }

TaskPtr GainMiniDice(Arg amount, Arg source) { return Make<GainMiniDiceTask>(std::move(amount), std::move(source)); }

TaskPtr GainShopTokens(Arg amount, Arg source) { return Make<GainShopTokenTask>(std::move(amount), std::move(source)); }

TaskPtr GainBudge(Arg source) { return Make<GainBudgeTask>(std::move(source)); }

TaskPtr GainChrono(Arg source) { return Make<GainRerollTask>(std::move(source)); }

}  // namespace Trovane::Definitions
