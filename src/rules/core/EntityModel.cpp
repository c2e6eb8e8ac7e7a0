#include "rules/core/EntityModel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Archive.h"
#include "rules/core/EncounterModel.h"
#include "rules/core/InvaderKinds.h"

namespace Trovane {
namespace {

constexpr int CloudBonus = 10;

}  // namespace

EntityModel::EntityModel(EntityDefinition definition, EntityID id)
    : EntityDefinition(std::move(definition)), ID(id), Charge(StartingCharge) {}

BigValue EntityModel::GetCurrentValue(const EncounterModel& encounter) const {
  using enum ArtifactName;
  const GridModel& grid = encounter.GridModel;
  // Looked up once: on the board, or else wherever `GetEntityCoord` says.
  const Coord* onGrid = grid.EntityCoordMap.Find(ID);
  const Coord coord = onGrid != nullptr ? *onGrid : grid.GetEntityCoord(ID, true);
  // An invader set aside stands in column -1, and an artifact that has left the slots is at position 0: the two must
  // not meet, or a bot in no slot would lend its value to an invader in no column.
  const auto isInMyColumn = [&](ArtifactName name) {
    return coord.x >= 0 && encounter.GetArtifactPosition(name) == coord.x + 1;
  };

  BigValue value = BaseValue + AddedValue;
  const auto addIfHeld = [&](ArtifactName name) {
    if (encounter.HasArtifact(name)) value += encounter.GetArtifact(name).GetCurrentValue(&encounter);
  };
  if (IsMigo(EntityName())) addIfHeld(BookOfTheLiving);
  if (Rarity == Rarity::Token) addIfHeld(XMutation);
  if (isInMyColumn(RubyShard)) addIfHeld(RubyShard);
  // All three bots lend AlphaBot's value.
  if (std::ranges::any_of(std::array{AlphaBot, BetaBot, OmegaBot}, isInMyColumn)) addIfHeld(AlphaBot);
  if (IsShielded) addIfHeld(HelixShell);
  if (onGrid != nullptr && grid.TryGetTileStatusAtCoord(coord) == TileStatus::Cloud) value += CloudBonus;
  return value;
}

void EntityModel::Serialize(Archive& archive) {
  archive(Rarity, Cost, BaseValue, IsShielded, MaxCharge, StartingCharge, IsRecharging, HasFullChargeIcon, IsNegative,
          CommanderUnique, NestedEntity, ContextHighlight, NestedTooltips, ContextTags);
  archive(OnScoreCostTaskList, OnScoreTaskList, OnBuyTaskList, SpawnTaskList, OnDestroyTaskList, TriggerEffects);
  archive(ID, Charge, IsShocked, IsBlocked, Constellation, OculusDirection, AddedValue);
  archive(AttackGainedThisTurn, MultGainedThisTurn, ScoredThisTurn, AttackGainedLastTurn, MultGainedLastTurn,
          ScoredLastTurn);
  // A run is saved between scorings, and no scoring is resumed from a save.
  if (archive.IsReading()) CostIsPaidStack.clear();
}

}  // namespace Trovane
