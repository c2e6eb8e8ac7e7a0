/*
 * Answers yes-or-no questions about invaders. Most conditions turn their operand into an id, look
 * up its model and answer false if there is none, before they compare rarity, shield, attack or
 * place. Cells count columns and rows from 0 with row 0 at the bottom, while column positions in
 * rules and for artifacts count from 1, so a 1 is added wherever the two meet.
 */
#include "rules/engine/EntityConditions.h"

#include <algorithm>

#include "rules/engine/Operands.h"

namespace Trovane {
namespace {

// Both attack limits are compared with `>=`, so an attack of exactly 300 is already strong.
constexpr int StrongAttack = 300;
constexpr int StrongLegendaryAttack = 3000;
constexpr int GreatWallLength = 3;

/// Null for an invader that the run does not know.
const EntityModel* FindEntity(const Arg& operand, TaskEngine& engine) {
  return engine.Model().Entities.Find(operand.ConvertValue<EntityID>(engine));
}

}  // namespace

bool DoesEntityExistOnGridCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [name] = GetOperands();
  // The ids carry the name, so the count compares names through the projection and needs no model
  // lookup.
  return std::ranges::count(GridOf(engine).GetAllEntities(), name.ConvertValue<EntityName>(engine),
                            &EntityID::EntityName) > 0;
}

bool EntityRarityCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [entity, rarity] = GetOperands();
  const EntityModel* model = FindEntity(entity, engine);
  // Converted before the null test, so the rarity operand is evaluated even when the invader is
  // unknown.
  const auto wanted = rarity.ConvertValue<Rarity>(engine);
  return model != nullptr && model->Rarity == wanted;
}

bool IsEntityShieldedCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [entity] = GetOperands();
  const EntityModel* model = FindEntity(entity, engine);
  return model != nullptr && model->IsShielded;
}

bool IsEntityInBotPositionCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [entity] = GetOperands();
  const EntityModel* model = FindEntity(entity, engine);
  if (model == nullptr) return false;
  // From cell column to position: an invader at x 2 is compared with bots at position 3.
  const int column = CellOf(model->ID, engine).x + 1;
  return std::ranges::any_of(std::array{ArtifactName::AlphaBot, ArtifactName::BetaBot, ArtifactName::OmegaBot},
                             [&](ArtifactName bot) { return engine.Model().GetArtifactPosition(bot) == column; });
}

bool IsStrongUnitCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [entity] = GetOperands();
  const EntityModel* model = FindEntity(entity, engine);
  // A token is ruled out whatever its attack, and the attack is worked out only for the others.
  return model != nullptr && model->Rarity != Rarity::Token && model->GetCurrentValue(engine.Model()) >= StrongAttack;
}

bool IsStrongLegendaryUnitCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [entity] = GetOperands();
  const EntityModel* model = FindEntity(entity, engine);
  return model != nullptr && model->Rarity == Rarity::Legendary &&
         model->GetCurrentValue(engine.Model()) >= StrongLegendaryAttack;
}

bool GreatWallCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [entity] = GetOperands();
  const EntityModel* model = FindEntity(entity, engine);
  // An invader above the bottom row fails at once, without a count of the others.
  if (model == nullptr || CellOf(model->ID, engine).y != 0) return false;
  const auto isBrick = [&](EntityID other) {
    return other.EntityName == model->EntityName() && CellOf(other, engine).y == 0;
  };
  // The invader itself is not left out of the count, so while it is on the grid it needs only two
  // more of its name in row 0. They need not stand next to each other.
  return std::ranges::count_if(GridOf(engine).GetEntitiesOnGrid(), isBrick) >= GreatWallLength;
}

bool WarpedShooterCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [entity, shooter] = GetOperands();
  const EntityModel* target = FindEntity(entity, engine);
  const EntityModel* gunner = FindEntity(shooter, engine);
  // Only the target's column matters, not its height: for a target at x 2, y 4 the shooter must be
  // at x 2, y 0.
  return target != nullptr && gunner != nullptr && CellOf(gunner->ID, engine) == Coord{CellOf(target->ID, engine).x, 0};
}

bool RoboParrotCondition::IsSatisfied(TaskEngine& engine) const {
  const auto& [entity, column] = GetOperands();
  const Coord cell = CellOf(entity, engine);
  // A column operand that does not convert becomes 0, which no cell with x from 0 up can match, as
  // x + 1 is at least 1. An invader at x 2, y 0 matches column 3.
  return cell.y == 0 && cell.x + 1 == column.TryConvertValue<int>(engine).value_or(0);
}

}  // namespace Trovane
