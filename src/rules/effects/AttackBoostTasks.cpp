/*
 * Every task here picks its invaders and ends in one `GiveEntityAddedValueTask` per invader,
 * either with a flat amount or with a percentage of that invader's own attack. `ShowerAttack`
 * serves the flat gifts in shuffled order and `RaiseByPercent` serves the percentages. Some tasks
 * first take a price from the encounter, such as shop rarity or artifact levels, and stop before
 * any gift if it cannot be met. Gifts run one after another, so effects set off by one are
 * finished before the next begins.
 */
#include "rules/effects/AttackBoostTasks.h"

#include <algorithm>

#include "rules/core/InvaderKinds.h"
#include "rules/core/Operation.h"
#include "rules/effects/Candidates.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "rules/encounter/EncounterTask.h"
#include "rules/encounter/ValueTasks.h"
#include "rules/engine/ArtifactValues.h"
#include "rules/engine/EntityValues.h"
#include "rules/engine/Vocabulary.h"

namespace Trovane {
namespace {

constexpr float PauseBetweenGifts = 0.05F;

/// Gives the task's amount to the invaders on the board that pass the test. The cells are shuffled, not the invaders.
Routine ShowerAttack(const ATask& task, InvaderTest test) {
  const BigValue amount = task.GetAmount(ArgKey::Amount);
  // The shuffle is fixed at the start, but the occupants are not: an invader that leaves before
  // its cell is reached gets nothing, and one that moves to a later cell can be met again.
  for (const EntityID invader : InvadersOn(task.Grid(), Randomize(task.Grid().GetAllCoords(), task.Rng()))) {
    if (!test(task.Model().GetEntity(invader))) continue;
    co_await task.Run<GiveEntityAddedValueTask>(invader, amount, task.GetArg(ArgKey::SourceCoord));
    co_await task.Wait(PauseBetweenGifts);
  }
}

/// Each invader's attack is read when its turn comes.
Routine RaiseByPercent(const ATask& task, std::vector<EntityID> invaders, Arg percent, Arg source) {
  for (const EntityID invader : invaders) {
    co_await task.Run<GiveEntityAddedValueTask>(invader, PercentOf(percent, Make<EntityCurrentValue>(invader)), source);
  }
}

}  // namespace

Routine GiveAttackToAllInvadersTask::Execute() {
  // `Rarity::None` lets every rarity through. The test is passed by value because the coroutine
  // needs it after this call returns; it also captures `this`, so the task must outlive the
  // routine.
  return ShowerAttack(*this, [this, rarity = GetArg<Rarity>(ArgKey::Misc)](const EntityModel& invader) {
    return (rarity == Rarity::None || invader.Rarity == rarity) && (invader.IsShielded || !_mustBeShielded);
  });
}

Routine GiveAttackToAppleTask::Execute() {
  return ShowerAttack(*this, [](const EntityModel& invader) { return invader.EntityName() == EntityName::Apple; });
}

Routine GiveRandomInvaderAttackTask::Execute() {
  const BigValue amount = GetAmount(ArgKey::Amount);
  // Invaders set aside from the board can be picked too. With no candidates there is no gift.
  const auto target = PickInvader(Model(), [](const EntityModel& /*any*/) { return true; });
  if (!target) return {};
  return Run<GiveEntityAddedValueTask>(*target, amount, GetArg(ArgKey::SourceCoord));
}

bool IncreaseAttackOfAllUnitsByPercentTask::CheckIsChess(EntityID entity) const {
  return !_isChess || IsChessPiece(entity.EntityName);
}

Routine IncreaseAttackOfAllUnitsByPercentTask::Execute() {
  auto invaders = InvadersWhere(Model(), [this](const EntityModel& invader) { return CheckIsChess(invader.ID); });
  return RaiseByPercent(*this, std::move(invaders), GetArg(ArgKey::Value), GetArg(ArgKey::ModelID));
}

Routine RedHornsTask::Execute() {
  const int amount = GetArg<int>(ArgKey::Amount);
  // The temporary row is moved into the view, so it lives as long as the loop.
  for (const EntityID invader : InvadersOn(Grid(), BottomRow())) {
    co_await Run<GiveEntityAddedValueTask>(invader, amount, GetArg(ArgKey::SourceCoord));
    co_await Wait(PauseBetweenGifts);
  }
}

Routine PawnTask::Execute() {
  constexpr int AttackPerPawn = 10;
  // Pawns set aside are counted, though the gift reaches only invaders on the board. Three Pawns
  // give each of those 30.
  const auto pawns = std::ranges::count(Grid().GetAllEntities(), EntityName::Pawn, &EntityID::EntityName);
  return Run<GiveAttackToAllInvadersTask>(static_cast<int>(pawns) * AttackPerPawn, Rarity::None,
                                          GetArg<EntityID>(ArgKey::ModelID));
}

Routine PowerPlantTask::Execute() {
  constexpr int RarityCost = 50;
  const auto plant = GetArg<ArtifactID>(ArgKey::ModelID);
  // Exactly 50 is enough and leaves 0.
  if (Model().GetIntValue(EncounterValue::ShopRarity) < RarityCost) co_return;
  co_await Run<EncounterValueOperationTask>(EncounterValue::ShopRarity, Operation::Subtract, RarityCost);
  co_await Run<IncreaseAttackOfAllUnitsByPercentTask>(plant, Make<ArtifactCurrentValue>(plant));
}

Routine ThornCrestTask::Execute() {
  constexpr int RarityNeeded = 20;
  constexpr int RarityCost = 10;
  constexpr int Percent = 20;
  // The threshold is higher than the price, so some rarity always remains: from 35 the task can
  // run twice, to 25 and then 15, and the third time it stops here.
  if (Model().GetIntValue(EncounterValue::ShopRarity) < RarityNeeded) co_return;
  co_await Run<EncounterValueOperationTask>(EncounterValue::ShopRarity, Operation::Subtract, RarityCost);
  co_await RaiseByPercent(*this, Grid().GetAllEntities(), Percent, GetArg(ArgKey::SourceCoord));
}

Routine DarkMedalTask::Execute() {
  constexpr int LevelKept = 3;
  constexpr int PercentPerLevel = 10;
  int levelsTaken = 0;
  for (const ArtifactID id : Model().GetColumnArtifacts()) {
    ArtifactModel& artifact = Model().GetArtifact(id);
    // Artifacts at level 3 or below keep their XP as well as their level.
    if (artifact.Level <= LevelKept) continue;
    levelsTaken += artifact.Level - LevelKept;
    artifact.Level = LevelKept;
    artifact.CurrentXP = 0;
    Cards().UpdateLevel(id);
  }
  Cards().UpdateArtifactViews();
  // Levels 7 and 5 yield 4 + 2 = 6 levels taken, hence 60 percent. If nothing was above level 3,
  // the raise still runs at 0 percent.
  return RaiseByPercent(*this, Grid().GetAllEntities(), levelsTaken * PercentPerLevel, GetArg(ArgKey::ModelID));
}

}  // namespace Trovane
