/*
 * Works out facts about invaders when a rule asks for them: name, attack, charge, place, or which
 * invader fits a description. Operands are converted first, and the answer is then read from the
 * id, the model or the grid and wrapped in an `Arg`. Searches that find nothing give an empty
 * `Arg`, so a rule that uses one has to expect that.
 */
#include "rules/engine/EntityValues.h"

#include "rules/core/InvaderKinds.h"
#include "rules/core/InvaderPicks.h"
#include "rules/engine/Operands.h"

namespace Trovane {

Arg EntityNameValue::Get(TaskEngine& engine) const {
  const auto& [entity] = GetOperands();
  // The name is part of the id, so this needs no model.
  return entity.ConvertValue<EntityID>(engine).EntityName;
}

Arg EntityCurrentValue::Get(TaskEngine& engine) const {
  const auto& [entity] = GetOperands();
  return EntityOf(entity, engine).GetCurrentValue(engine.Model());
}

Arg EntityChargeValue::Get(TaskEngine& engine) const {
  const auto& [entity] = GetOperands();
  return EntityOf(entity, engine).Charge;
}

Arg EntityCoordValue::Get(TaskEngine& engine) const {
  const auto& [entity] = GetOperands();
  return CellOf(entity, engine);
}

Arg EntityColumnValue::Get(TaskEngine& engine) const {
  const auto& [entity] = GetOperands();
  // Cells count from 0 and rules from 1, so x 0 gives column 1.
  return CellOf(entity, engine).x + 1;
}

Arg EntityRowValue::Get(TaskEngine& engine) const {
  const auto& [entity] = GetOperands();
  return CellOf(entity, engine).y + 1;
}

Arg CoordEntityValue::Get(TaskEngine& engine) const {
  const auto& [coord] = GetOperands();
  const auto cell = coord.TryConvertValue<Coord>(engine);
  // An operand that is no cell raises an error that names the operand, before the grid is asked.
  if (!cell) Arg::ThrowConvertException(coord);
  return GridOf(engine).GetEntityAtCoord(*cell);
}

Arg FirstEntityInColumnValue::Get(TaskEngine& engine) const {
  const auto& [position] = GetOperands();
  // The position counts from 1. The first occupied cell ends the search, so the order in which the
  // grid lists a column's cells decides which invader is returned.
  for (const Coord cell : GridOf(engine).GetCoordsInValueColumn(position.ConvertValue<int>(engine))) {
    if (const auto entity = GridOf(engine).TryGetEntityAtCoord(cell)) return *entity;
  }
  return {};
}

Arg SpikeBugTargetValue::Get(TaskEngine& engine) const {
  const auto& [entity] = GetOperands();
  // The target cell is one step north of the invader's own.
  return GridOf(engine).TryGetEntityAtCoord(CellOf(entity, engine) + Coord::Unit(Direction::N));
}

Arg EntityWithMostAttackValue::Get(TaskEngine& engine) const {
  if (const auto strongest = StrongestInvader(engine.Model())) return *strongest;
  return {};
}

Arg StengthOfAllNonMigoUnitsValue::Get(TaskEngine& engine) const {
  const EncounterModel& model = engine.Model();
  BigValue sum;
  for (const EntityID id : model.GridModel.GetAllEntities()) {
    // Migos are dropped by the name in their id, before their attack is worked out. With nobody
    // left to add, the result is the starting `BigValue`, not an empty `Arg`.
    if (!IsMigo(id.EntityName)) sum += model.GetEntity(id).GetCurrentValue(model);
  }
  return sum;
}

}  // namespace Trovane
