/*
 * Builds the task lists that StartTurnTask runs, the income before the dice roll and the gifts
 * after it. No counter changes until the caller runs a list.
 */
#include "rules/encounter/TurnIncome.h"

#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"
#include "rules/encounter/ValueTasks.h"

namespace Trovane {
namespace {

constexpr int Income = 3;
constexpr int RichModeIncome = 5;
constexpr int GrowModeRarity = 5;

}  // namespace

TaskList MakeTurnIncome(const EncounterModel& model) {
  if (model.HasRunMod(RunModName::MoneybagsMod)) return {};
  // With 4 tokens unspent and an income of 3, Replace leaves 3 and Add leaves 7.
  const Operation operation = model.HasArtifact(ArtifactName::MoonBeam) ? Operation::Add : Operation::Replace;
  const int amount = DataManager::LoggerDataSO().RichMode ? RichModeIncome : Income;
  return {Make<EncounterValueOperationTask>(EncounterValue::ShopToken, operation, amount)};
}

TaskList MakeSandboxGifts() {
  const LoggerDataSO& options = DataManager::LoggerDataSO();
  TaskList gifts;
  // Assigns the whole list, so it must come before the push below.
  if (options.AssistMode) gifts = {Make<GainBudgeTask>(), Make<GainRerollTask>()};
  if (options.GrowMode) {
    // Added at each turn start, so the rarity climbs by 5 a turn.
    gifts.push_back(Make<EncounterValueOperationTask>(EncounterValue::ShopRarity, Operation::Add, GrowModeRarity));
  }
  return gifts;
}

}  // namespace Trovane
