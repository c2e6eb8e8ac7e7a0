/*
 * Pays out or takes back run resources: each body reads its arguments and the run's state, then
 * hands the change to smaller gain or value tasks. Those that chain several steps await each one,
 * so a later step sees what the earlier ones did. Honey alone is written here directly, to the
 * model's slots and to the board together.
 */
#include "rules/effects/WindfallTasks.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "rules/core/Operation.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/effects/Candidates.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ArtifactValues.h"

namespace Trovane {

Routine CuckooClockTask::Execute() {
  constexpr int FullStock = 10;
  const auto clock = GetArg<ArtifactID>(ArgKey::ModelID);
  co_await Run<GainRerollTask>(clock);
  co_await Run<GainRerollTask>(clock);
  // Both rerolls are kept even when the stock stays short of ten.
  if (Model().GetIntValue(EncounterValue::ChronoToken) < FullStock) co_return;

  co_await Run<MultiplyGlobalMultTask>(Make<ArtifactCurrentValue>(clock), clock);
  co_await Run<EncounterValueOperationTask>(EncounterValue::ChronoToken, Operation::Replace, 0);
  // The stock is already 0 here, so tokens gained by these ten triggers count towards the next
  // filling.
  for (int token = 0; token < FullStock; ++token) co_await RunTriggerEffects(Trigger::SpendChrono);
}

Routine DeusExMachinaTask::Execute() {
  const auto artifact = GetArg<ArtifactID>(ArgKey::ModelID);
  // Positions count from 1 here, unlike the honey columns below, which count from 0.
  if (Model().GetArtifactPosition(artifact) != ColumnCount) return {};
  return Run<GainGlobalMultTask>(Make<ArtifactCurrentValue>(artifact), artifact);
}

Routine WarpedVoidspawnTask::Execute() {
  constexpr float BaseFactor = 1.5F;
  constexpr float FactorPerTile = 0.5F;
  const auto tiles =
      std::ranges::count_if(Grid().GetAllCoords(), [this](Coord cell) { return IsVacantTile(Grid(), cell); });
  // Three vacant tiles give 1.5 + 0.5 * 3 = 3; with none the factor is still 1.5.
  return Run<MultiplyGlobalMultTask>(BaseFactor + FactorPerTile * static_cast<float>(tiles),
                                     GetArg<EntityID>(ArgKey::ModelID));
}

Routine SolarSailTask::Execute() {
  const int miniDice = GetArg<int>(ArgKey::Amount);
  for (const Coord cell : Grid().GetAllCoords()) {
    // Vacancy is tested as each cell's turn comes, after the payouts of the cells before it.
    if (!IsVacantTile(Grid(), cell)) continue;
    co_await Run<GainShopTokenTask>(1, cell);
    co_await Run<GainMiniDiceTask>(miniDice, cell);
  }
}

Routine TripleRainbowTask::Execute() {
  const int amount = GetArg<int>(ArgKey::Amount);
  // One draw settles the kind for the whole amount: 0.5 gives rerolls, 0.7 mini dice. Budges and
  // rerolls come one task apiece, mini dice in a single task.
  const auto roll = static_cast<float>(Rng().NextDouble());
  const ArtifactID rainbow = Model().ArtifactIDs.At(ArtifactName::TripleRainbow);
  if (roll < 0.33F) {
    for (int i = 0; i < amount; ++i) co_await Run<GainBudgeTask>(rainbow);
  } else if (roll < 0.66F) {
    for (int i = 0; i < amount; ++i) co_await Run<GainRerollTask>(rainbow);
  } else {
    co_await Run<GainMiniDiceTask>(amount, rainbow);
  }
}

Routine RemoveShopRarityTask::Execute() {
  const int left = WrappingSubtract(Model().GetIntValue(EncounterValue::ShopRarity), GetArg<int>(ArgKey::Amount));
  // A rarity of 3 less 5 is -2, which is stored as 0.
  return Run<EncounterValueOperationTask>(EncounterValue::ShopRarity, Operation::Replace, std::max(left, 0));
}

Routine SpawnHoneyTask::Execute() {
  auto& honey = Model().HoneySlots;
  // Shuts out one column at each edge; honey there neither blocks a new pour nor gets added.
  const int barred = Model().HasRunMod(RunModName::CrampedGridMod) ? 1 : 0;
  if (!_forced) {
    if (std::any_of(honey.begin() + barred, honey.end() - barred, std::identity())) co_return;
    co_await Run<ProcessArtifactVisualTask>(GetArg<ArtifactID>(ArgKey::ModelID));
  }
  for (int column = barred; column < ColumnCount - barred; ++column) {
    // The exchange returns the old state, so a forced pour tells the board only about columns that
    // had no honey.
    if (!std::exchange(honey[column], true)) Board().SetHoney(column, true);
  }
}

}  // namespace Trovane
