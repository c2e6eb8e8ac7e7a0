/*
 * Gives invaders shields and attack, in the model first and then on the board. The random shield
 * and the adjacent boost only choose their targets; EntityShieldTask and GiveEntityAddedValueTask
 * make the change, and both do nothing for an invader that is off the grid. Attack gains are also
 * drawn on the live board during a preview, unlike shields.
 */
#include "rules/effects/InvaderBuffTasks.h"

#include <vector>

#include "rules/effects/EffectSource.h"
#include "rules/encounter/EncounterTask.h"

namespace Trovane {

EntityShieldTask::EntityShieldTask(Arg entityID, Arg value)
    : Task({{ArgKey::EntityID, std::move(entityID)}, {ArgKey::Value, std::move(value)}}) {}

Routine EntityShieldTask::Execute() {
  const auto id = GetArg<EntityID>(ArgKey::EntityID);
  const bool isShielded = GetArg<bool>(ArgKey::Value);
  if (!Grid().IsEntityOnGrid(id)) co_return;
  const Coord cell = Grid().GetEntityCoord(id, true);
  // Keeps the cell among the task's own arguments, where it stays readable after the invader moves
  // or leaves.
  SetArg(ArgKey::Coord, cell);
  Model().GetEntity(id).IsShielded = isShielded;

  Board().UpdateShield(id);
  // Only a loss strikes the tile, and it is awaited, so the breaking sound follows the strike. A
  // shield given goes straight to its sound.
  if (!isShielded) co_await Board().StrikeTile(cell, /*hasAfterEffect=*/false);
  Sound().PlaySound(isShielded ? SoundName::D_GiveShield : SoundName::D_BreakShield);
}

// A missing bonus becomes 0, because Execute reads the argument as an int.
GiveRandomInvaderShieldTask::GiveRandomInvaderShieldTask(Arg addedValue)
    : Task({{ArgKey::Value, addedValue.IsNull() ? Arg(0) : std::move(addedValue)}}) {}

Routine GiveRandomInvaderShieldTask::Execute() {
  const int attack = GetArg<int>(ArgKey::Value);
  auto unshielded = Grid().GetAllEntities();
  std::erase_if(unshielded, [this](EntityID id) { return Model().GetEntity(id).IsShielded; });
  if (unshielded.empty()) co_return;

  const EntityID chosen = PickRandom(unshielded, Rng());
  // The shield comes before the attack, and both go to the same invader. No source is passed with
  // the attack, so it rises as text without a bullet.
  co_await Run<EntityShieldTask>(chosen, true);
  if (attack > 0) co_await Run<GiveEntityAddedValueTask>(chosen, attack);
}

GiveEntityAddedValueTask::GiveEntityAddedValueTask(Arg entityID, Arg value, Arg source)
    : Task({{ArgKey::EntityID, std::move(entityID)},
            {ArgKey::Value, std::move(value)},
            {ArgKey::SourceCoord, std::move(source)}}) {}

Routine GiveEntityAddedValueTask::Execute() {
  const auto id = TryGetArg<EntityID>(ArgKey::EntityID);
  // An absent invader is accepted and ignored, so callers may pass an empty argument.
  if (!id) return {};
  const BigValue attack = GetAmount(ArgKey::Value);
  if (!Grid().IsEntityOnGrid(*id)) return {};
  Model().GetEntity(*id).AddedValue += attack;

  Hud().UpdateDetails();
  // A preview shows the gain as it would come: the bullet and the word rise on the live board. The tooltip is left as
  // it is, since it tells the live attack, which a preview does not change.
  if (const auto source = GetEffectSource(*this); source && TryGetArg<EntityID>(ArgKey::SourceCoord) != id) {
    // Not reached when the invader is its own source, since the bullet would start and end on the
    // same cell.
    ShownBoard().CreateBullet(*source, *id, BulletType::Attack);
  }
  ShownBoard().StartFloatingUpTextAtCoord(Grid().GetEntityCoord(*id, true), FloatingUpType::AttackUp);
  Board().UpdateTooltip(*id);
  return {};
}

IncreaseAttackWithAdjacentTask::IncreaseAttackWithAdjacentTask(Arg coord, Arg amount, bool isNonToken)
    : Task({{ArgKey::Coord, std::move(coord)}, {ArgKey::Amount, std::move(amount)}}), _isNonToken(isNonToken) {}

Routine IncreaseAttackWithAdjacentTask::Execute() {
  // Resolved once before the loop, so every neighbour gets the same amount even if the first gain
  // would alter the value.
  const BigValue attack = GetAmount(ArgKey::Amount);
  const auto centre = GetArg<Coord>(ArgKey::Coord);
  for (const Coord cell : Coord::GetAdjacentCoords(centre)) {
    const auto neighbour = Grid().TryGetEntityAtCoord(cell);
    if (!neighbour || (_isNonToken && Model().GetEntity(*neighbour).Rarity == Rarity::Token)) continue;
    // The centre is the source, so each bullet flies outwards from it.
    co_await Run<GiveEntityAddedValueTask>(*neighbour, attack, centre);
  }
}

}  // namespace Trovane
