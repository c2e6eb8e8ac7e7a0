/*
 * Holds small rules that change the shop's rarity, feed invaders or give dice repeats. The rarity
 * rule is the one with a later half: it leaves a trigger effect behind that undoes the rise.
 */
#include "rules/effects/ArtifactRuleTasks.h"

#include "rules/effects/InvaderBuffTasks.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ControlFlowTasks.h"
#include "rules/engine/EntityValues.h"
#include "rules/engine/Vocabulary.h"
#include "rules/panels/DicePanel.h"

namespace Trovane {
namespace {

constexpr int BoneEaterPercent = 50;

}  // namespace

AddTempShopRarityTask::AddTempShopRarityTask(Arg amount) : Task({{ArgKey::Amount, std::move(amount)}}) {}

Routine AddTempShopRarityTask::Execute() {
  // Read once, so the amount taken back equals the amount added, even if the argument would give
  // another value by then.
  const auto rise = GetArg<float>(ArgKey::Amount);
  co_await Run<EncounterValueOperationTask>(EncounterValue::ShopRarity, Operation::Add, rise);
  // The effect fires just before StartTurnTask and then removes itself, or the rarity would sink
  // again at each later turn.
  co_await Run<AddTriggerEffectTask>(TriggerEffect{
      .StartTriggerConditions = {{Trigger::PreTask, IsRunning<StartTurnTask>()}},
      .TaskList = {Make<EncounterValueOperationTask>(EncounterValue::ShopRarity, Operation::Subtract, rise)},
      .IsSelfRemoving = true});
}

BoneEaterTask::BoneEaterTask(Arg source) : Task({{ArgKey::SourceCoord, std::move(source)}}) {}

Routine BoneEaterTask::Execute() {
  for (const Dice& die : Tray().Dices().subspan<DicePanel::FirstKrakenIndex>()) {
    if (!die.IsActive()) continue;
    // Die values count from 1 and grid columns from 0: a die showing 4 feeds column 3. Row 0 may
    // be empty there, and two dice with the same value feed that column twice.
    if (const auto fed = Grid().TryGetEntityAtCoord({die.Value() - 1, 0})) {
      co_await Run<GiveEntityAddedValueTask>(*fed, PercentOf(BoneEaterPercent, Make<EntityCurrentValue>(*fed)),
                                             GetArg(ArgKey::SourceCoord));
    }
  }
}

Routine ColdStarTask::Execute() {
  for (const Dice* die : Tray().GetActiveDices()) {
    if (die->IsLockedIn()) co_await Run<GiveDiceRepeatTask>(die->Index(), 1);
  }
}

}  // namespace Trovane
