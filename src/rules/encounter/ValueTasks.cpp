/*
 * Changes the run's counters and shows each gain where it came from. The gain tasks read an amount
 * and a source, start the floating effect, credit the source's own tallies where there are any,
 * and then hand the sum to EncounterValueOperationTask, which works out the new value, stores it
 * and refreshes the display. The tallies by column, invader and artifact are kept beside the
 * counters, so a gain that skips its task would be missing from them. Tasks run one another, and
 * an awaited one finishes before the next step.
 */
#include "rules/encounter/ValueTasks.h"

#include <stdexcept>

#include "rules/core/DataManager.h"
#include "rules/effects/ArtifactExchangeTasks.h"
#include "rules/effects/ArtifactSlotTasks.h"
#include "rules/effects/ArtifactTriggerTasks.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/engine/OperationRunner.h"

namespace Trovane {
namespace {

constexpr int TokenCap = 10;
constexpr int PhoenixHearts = 3;

// Asked only for a subtraction, so these options do not stop a Replace from lowering the counter.
bool IsFreeToSpend(EncounterValue counter) {
  const BootOptions& options = DataManager::Options();
  return (counter == EncounterValue::ChronoToken && options.InfiniteRerolls) ||
         (counter == EncounterValue::ShopToken && options.InfiniteMoney);
}

// The type held by the result picks the SetValue overload. The last branch dereferences without a
// check, so a result that is neither big nor float must be an int.
void Store(EncounterModel& model, EncounterValue counter, const Arg& result) {
  if (const auto* big = result.Peek<BigValue>()) {
    model.SetValue(counter, *big);
  } else if (const auto* real = result.Peek<float>()) {
    model.SetValue(counter, *real);
  } else {
    model.SetValue(counter, *result.Peek<int>());
  }
}

/// The cell that a source is or stands on. An invader that has just died still has one.
std::optional<Coord> CellOf(const Arg& source, const GridModel& grid) {
  if (const auto* entity = source.Peek<EntityID>()) return grid.GetEntityCoord(*entity, true);
  return source.As<Coord>();
}

/// What comes from outside the columns, such as a power or an invader that is set aside, counts for none of them.
void AddToColumn(std::array<BigValue, ColumnCount>& tallies, int column, const BigValue& amount) {
  // Columns count from zero here, while die faces start at 1.
  if (column >= 0 && column < ColumnCount) tallies[column] += amount;
}

// Reads the amount as a float and rounds it, so 2.7 becomes 3 tokens. An amount that cannot be
// read so throws the complaint before anything is shown or stored.
int GetTokenAmount(const ATask& task, const char* complaint) {
  const auto amount = task.TryGetArg<float>(ArgKey::Amount);
  if (!amount) throw std::runtime_error(complaint);
  return RoundToInt(*amount);
}

/// Shows tokens rising from the task's source. A gain without one is only heard.
void ShowTokenGain(const ATask& task, EncounterValue counter, int amount, SoundName sourcelessSound) {
  // Only the display is handled here; the caller must still run the task that changes the counter.
  // A cell is tried first, so an invader's tokens rise from where it stands.
  const Arg& source = task.GetArg(ArgKey::SourceCoord);
  if (const auto cell = CellOf(source, task.Grid())) {
    task.Board().StartFloatingTokensAtCoord(*cell, counter, amount);
  } else if (const auto* artifact = source.Peek<ArtifactID>()) {
    task.Cards().StartFloatingTokensAtArtifact(*artifact, counter, amount);
  } else {
    task.Sound().PlaySound(sourcelessSound);
  }
}

}  // namespace

EncounterValueOperationTask::EncounterValueOperationTask(EncounterValue counter, Operation operation, Arg value)
    : Task({{ArgKey::EncounterValue, counter}, {ArgKey::Operation, operation}, {ArgKey::Value, std::move(value)}}) {}

Routine EncounterValueOperationTask::Execute() {
  const auto counter = GetArg<EncounterValue>(ArgKey::EncounterValue);
  const auto operation = GetArg<Operation>(ArgKey::Operation);
  // The counter may hold any of several number types. Wrapping it in an Arg lets one DoOperation
  // call serve them all.
  const Arg current = std::visit([](const auto& number) { return Arg(number); }, Model().GetValue(counter));
  // Worked out ahead of the exits below because Phoenix Ash has to know what the loss would leave.
  // The model stays as it was until Store.
  const Arg result = OperationRunner::DoOperation(current, GetArg(ArgKey::Value), operation);

  if (operation == Operation::Subtract && IsFreeToSpend(counter)) return {};
  if (operation == Operation::Subtract && counter == EncounterValue::Hearts) {
    // Asked before Phoenix Ash, and on any loss of hearts, not just the last. The whole
    // subtraction is dropped: a loss of 2 from 3 hearts leaves 3 and costs the tail.
    if (Model().HasArtifact(ArtifactName::LizardTail)) return ShedLizardTail();
    const int* hearts = result.Peek<int>();
    // From 2 hearts a loss of 1 leaves 1 and the ash stays; from 1 it would leave 0 and the ash
    // burns. Returning here keeps that 0 from ever being stored.
    if (hearts != nullptr && *hearts <= 0 && Model().HasArtifact(ArtifactName::PhoenixAsh)) return RiseFromPhoenixAsh();
  }
  Store(Model(), counter, result);
  // The display is told only which counter changed, so the new value has to be stored first.
  Hud().UpdateUI(counter);
  return {};
}

// An artifact keeps its one identity for the whole run, so a single look-up serves both tasks.
Routine EncounterValueOperationTask::ShedLizardTail() const {
  const ArtifactID tail = Model().ArtifactIDs.At(ArtifactName::LizardTail);
  co_await Run<ProcessArtifactTask>(tail);
  co_await Run<DestroyArtifactTask>(tail);
}

// The ash burns away for the last heart, and a random power takes its slot.
Routine EncounterValueOperationTask::RiseFromPhoenixAsh() const {
  const ArtifactID ash = Model().ArtifactIDs.At(ArtifactName::PhoenixAsh);
  // Read while the ash still holds its slot, since the new power needs the position after the ash
  // is gone.
  const int position = Model().GetArtifactPosition(ash);
  co_await Run<ProcessArtifactVisualTask>(ash);
  co_await Run<DestroyArtifactTask>(ash);
  // A Replace passes by the heart-saving branch, so this nested run cannot set off another rescue.
  // Hearts end at 3 however large the loss was.
  co_await Run<EncounterValueOperationTask>(EncounterValue::Hearts, Operation::Replace, PhoenixHearts);
  co_await Run<CreateRandomPerkTask>(position);
}

GainScoreTask::GainScoreTask(Arg source, Arg amount)
    : Task({{ArgKey::Coord, std::move(source)}, {ArgKey::Amount, std::move(amount)}}) {}

Routine GainScoreTask::Execute() {
  const BigValue amount = GetAmount(ArgKey::Amount);
  const Arg source = GetArg(ArgKey::Coord);
  // An invader is credited here and also resolves to a cell below, so it gets both the tally and
  // the floating score. The column tally is left to GainAttackScoreTask.
  if (const auto* entity = source.Peek<EntityID>()) Model().GetEntity(*entity).AttackGainedThisTurn += amount;
  if (const auto cell = CellOf(source, Grid())) Board().StartFloatingScoreEffectAtCoord(*cell, amount);
  if (const auto* artifact = source.Peek<ArtifactID>()) Cards().StartFloatingComboEffectAtArtifact(*artifact, amount);

  co_await Run<EncounterValueOperationTask>(EncounterValue::CurrentScore, Operation::Add, amount);
  Hud().OnAtkGained(amount);
  co_await Wait(0.05F);
}

GainAttackScoreTask::GainAttackScoreTask(Arg entity) : Task({{ArgKey::ModelID, std::move(entity)}}) {}

Routine GainAttackScoreTask::Execute() {
  const auto id = GetArg<EntityID>(ArgKey::ModelID);
  const EntityModel& entity = Model().GetEntity(id);
  // A dice power below 1 counts as 1, so an attack of 4 scores 12 at power 3 and still 4 at power
  // 0.
  BigValue score = entity.GetCurrentValue(Model()) * std::max(Model().GetIntValue(EncounterValue::DicePower), 1);
  // Turned before the tally and the gain, so the column, the invader and the score all go down by
  // the same sum.
  if (entity.IsNegative) score = -score;
  AddToColumn(Model().AtkPerCol, Grid().GetEntityCoord(id, true).x, score);
  // The id goes along as the source, which lets GainScoreTask credit this invader and find its
  // cell.
  return Run<GainScoreTask>(id, score);
}

GainGlobalMultTask::GainGlobalMultTask(Arg amount, Arg source)
    : Task({{ArgKey::Amount, std::move(amount)}, {ArgKey::SourceCoord, std::move(source)}}) {}

Routine GainGlobalMultTask::Execute() {
  const BigValue amount = GetAmount(ArgKey::Amount);
  const Arg& source = GetArg(ArgKey::SourceCoord);
  // An invader passes through this block for its column and then the next one for its own tally. A
  // bare cell gets the column alone.
  if (const auto cell = CellOf(source, Grid())) {
    Board().StartFloatingMultEffectAtCoord(*cell, amount);
    AddToColumn(Model().MultPerCol, cell->x, amount);
  }
  if (const auto* entity = source.Peek<EntityID>()) {
    Model().GetEntity(*entity).MultGainedThisTurn += amount;
    Hud().UpdateDetails();
  } else if (const auto* artifact = source.Peek<ArtifactID>()) {
    Cards().StartFloatingMultEffectAtArtifact(*artifact, amount);
    // An artifact counts for the column its index matches; an index outside the columns adds to
    // none, though the artifact's own tally still grows.
    AddToColumn(Model().MultPerCol, Model().GetArtifactIndex(*artifact), amount);
    Model().GetArtifact(*artifact).MultGainedThisTurn += amount;
    Hud().UpdateDetails();
  }
  Hud().OnMultGained(amount);
  return Run<EncounterValueOperationTask>(EncounterValue::GlobalMult, Operation::Add, amount);
}

MultiplyGlobalMultTask::MultiplyGlobalMultTask(Arg amount, Arg source)
    : Task({{ArgKey::Amount, std::move(amount)}, {ArgKey::SourceCoord, std::move(source)}}) {}

Routine MultiplyGlobalMultTask::Execute() {
  const BigValue factor = GetAmount(ArgKey::Amount, "Trying to multiply score of bad type");
  const BigValue mult = Model().GetBigDoubleValue(EncounterValue::GlobalMult);
  // A mult of 5 times 3 gains 10 and ends at 15. A factor below 1 makes the gain negative: 5 times
  // 0.5 gains -2.5. The tallies by source take the same difference.
  return Run<GainGlobalMultTask>(mult * factor - mult, GetArg(ArgKey::SourceCoord));
}

GainMiniDiceTask::GainMiniDiceTask(Arg amount, Arg source)
    : Task({{ArgKey::Amount, std::move(amount)}, {ArgKey::SourceCoord, std::move(source)}}) {}

Routine GainMiniDiceTask::Execute() {
  const int amount = GetTokenAmount(*this, "Trying to gain minidice of bad type");
  ShowTokenGain(*this, EncounterValue::MiniDice, amount, SoundName::D_GainMiniDice);
  return Run<EncounterValueOperationTask>(EncounterValue::MiniDice, Operation::Add, amount);
}

GainShopTokenTask::GainShopTokenTask(Arg amount, Arg source)
    : Task({{ArgKey::Amount, std::move(amount)}, {ArgKey::SourceCoord, std::move(source)}}) {}

Routine GainShopTokenTask::Execute() {
  const int amount = GetTokenAmount(*this, "Trying to gain money of bad type");
  ShowTokenGain(*this, EncounterValue::ShopToken, amount, SoundName::D_GainMoney);
  // No cap is applied to shop tokens here, unlike budge and chrono tokens.
  return Run<EncounterValueOperationTask>(EncounterValue::ShopToken, Operation::Add, amount);
}

GainBudgeTask::GainBudgeTask(Arg source) : Task({{ArgKey::SourceCoord, std::move(source)}}) {}

Routine GainBudgeTask::Execute() {
  ShowTokenGain(*this, EncounterValue::BudgeToken, 1, SoundName::D_GainMiniDice);
  // Compares the count before the gain: 9 goes to 10 without the trigger, while at 10 the trigger
  // runs first.
  if (Model().GetIntValue(EncounterValue::BudgeToken) >= TokenCap) {
    co_await RunTriggerEffects(Trigger::GainExcessBudgeOrReroll);
    // Bunker does not hold back the trigger above; it only lets the token through afterwards, so
    // 10 becomes 11.
    if (!Model().HasArtifact(ArtifactName::Bunker)) co_return;
  }
  co_await Run<EncounterValueOperationTask>(EncounterValue::BudgeToken, Operation::Add, 1);
}

GainRerollTask::GainRerollTask(Arg source) : Task({{ArgKey::SourceCoord, std::move(source)}}) {}

Routine GainRerollTask::Execute() {
  ShowTokenGain(*this, EncounterValue::ChronoToken, 1, SoundName::D_GainMiniDice);
  if (Model().GetIntValue(EncounterValue::ChronoToken) >= TokenCap) {
    // At the cap the trigger takes the place of the gain, with no exception for Bunker, so 10
    // stays 10 even though the token was shown rising.
    return RunTriggerEffects(Trigger::GainExcessBudgeOrReroll);
  }
  return Run<EncounterValueOperationTask>(EncounterValue::ChronoToken, Operation::Add, 1);
}

}  // namespace Trovane
