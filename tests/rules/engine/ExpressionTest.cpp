/*
 * Exercises the values from which rules are built, from a single Arg up to expressions evaluated
 * against a board. An Arg holds one kind of value, with few conversions between kinds, and
 * OperationRunner combines two of them. The fixture then places entities so that value and
 * condition expressions can be evaluated through the engine. Type mismatches surface as an empty
 * result, an ArchiveError or a runtime_error, depending on the layer that meets them.
 */
#include <limits>

#include "rules/engine/ArtifactValues.h"
#include "rules/engine/EntityConditions.h"
#include "rules/engine/EntityValues.h"
#include "rules/engine/GridConditions.h"
#include "rules/engine/LogicConditions.h"
#include "rules/engine/MarkerTasks.h"
#include "rules/engine/NumberValues.h"
#include "rules/engine/OperationRunner.h"
#include "rules/engine/Vocabulary.h"
#include "support/EncounterFixture.h"

namespace Trovane {
namespace {

TEST(Arg, OnlyIntsAndFloatsConvertAndHalvesRoundToEven) {
  for (const auto& [number, rounded] : {std::pair{2.5F, 2}, {3.5F, 4}, {-2.5F, -2}, {4.6F, 5}}) {
    EXPECT_EQ(Arg(number).As<int>(), rounded);
  }
  EXPECT_EQ(Arg(3).As<float>(), 3.0F);
  // A refused conversion gives an empty result and does not throw. An int does not widen to
  // BigValue here, and an enum converts neither to a number nor to another enum.
  EXPECT_FALSE(Arg(3).As<BigValue>());
  EXPECT_FALSE(Arg(true).As<int>());
  EXPECT_FALSE(Arg(Rarity::Common).As<int>());
  EXPECT_FALSE(Arg(Rarity::Common).As<Operation>());
}

TEST(Arg, ASaveCannotPassOneKindOfRuleOffAsAnother) {
  ConditionPtr condition;
  // A value and a task are encoded properly but decoded into a condition pointer, so the kind has
  // to be checked on loading. The last case is an enum number outside its range.
  EXPECT_THROW(Archive::Decode(Archive::Encode(Target()), condition), ArchiveError);
  EXPECT_THROW(Archive::Decode(Archive::Encode(Make<LeaveShopTask>()), condition), ArchiveError);
  Arg arg;
  EXPECT_THROW(Archive::Decode(Archive::Encode(Arg(static_cast<Rarity>(99))), arg), ArchiveError);
}

TEST(OperationRunner, WorksInTheWidestKindOfNumber) {
  using Limits = std::numeric_limits<int>;
  // Rows read original, operation, operand, result. An int with a float gives a float, and either
  // with a BigValue gives a BigValue. 16,777,217 is one more than a float can hold exactly, so an
  // int must not pass through float on its way. Overflowing ints wrap around.
  const std::tuple<Arg, Operation, Arg, Arg> cases[] = {
      {5, Operation::Subtract, 3, 2},
      {5, Operation::Add, 2.5F, 7.5F},
      {1.5F, Operation::Replace, 3, 3.0F},
      {{}, Operation::Add, 1.5F, 1.5F},
      {2, Operation::Multiply, BigValue(1, 400), BigValue(2, 400)},
      {BigValue(0), Operation::Add, 16'777'217, BigValue(16'777'217)},
      {Limits::max(), Operation::Add, 1, Limits::min()},
  };
  for (const auto& [original, operation, value, expected] : cases) {
    EXPECT_EQ(OperationRunner::DoOperation(original, value, operation), expected) << NameOf(operation);
  }
  // An empty original accepts a float operand, as in the fourth row, but not an int.
  EXPECT_THROW(OperationRunner::DoOperation({}, 1, Operation::Add), std::runtime_error);
}

class ExpressionTest : public EncounterFixture {
 protected:
  EntityID Place(EntityName name, Coord cell, int attack) {
    // The index is the entity count before the insertion, so it must be taken before AddModelItem
    // makes the list longer.
    const EntityID id{name, static_cast<int>(Model().Entities.size())};
    Model().AddModelItem(EntityModel({.BaseValue = attack}, id));
    Model().GridModel.AddEntityAtCoord(id, cell);
    return id;
  }
};

TEST_F(ExpressionTest, ValuesAndConditionsReadTheBoard) {
  const EntityID migo = Place(EntityName::Migo, {0, 0}, 300);
  const EntityID floating = Place(EntityName::Blob, {1, 1}, 300);
  const EntityID brick = Place(EntityName::Blob, {2, 0}, 1);
  const EntityID above = Place(EntityName::Apple, {2, 1}, 299);
  Place(EntityName::Blob, {3, 0}, 2);
  Place(EntityName::Blob, {4, 0}, 3);
  const EntityID dead = Place(EntityName::Apple, {5, 0}, 900);
  // Removal takes the entity off the grid but not out of the model. Its column can still be asked
  // for, while its attack of 900 no longer counts.
  Model().GridModel.RemoveEntity(dead);
  const EntityID stranger{EntityName::Apple, 99};

  // Column numbers start at 1 and cell coordinates at 0, so column 2 is x = 1. Migo wins the tie
  // at 300 with the floating Blob. The non-Migo strength is 300 + 1 + 299 + 2 + 3 = 605. The
  // floating Blob is the first entity found in its column, yet with row 0 empty there the HasFirst
  // test fails.
  const std::pair<Arg, Arg> cases[] = {
      {Make<EntityWithMostAttackValue>(), migo},
      {Make<StengthOfAllNonMigoUnitsValue>(), BigValue(605)},
      {Make<EntityColumnValue>(dead), 6},
      {Make<FirstEntityInColumnValue>(2), floating},
      {Make<FirstEntityInColumnValue>(6), {}},
      {Make<SpikeBugTargetValue>(brick), above},
      {PercentOf(25, Make<EntityCurrentValue>(migo)), BigValue(75)},
      {Make<HasEntityInColumnCondition>(2), true},
      {Make<HasFirstEntityInColumnValue>(2), false},
      {Make<IsOnlyInvaderInColumnCondition>(1), true},
      {Make<IsOnlyInvaderInColumnCondition>(2), false},
      {Make<IsOnlyInvaderInColumnCondition>(3), false},
      {Make<GreatWallCondition>(brick), true},
      {Make<GreatWallCondition>(floating), false},
      {Make<GreatWallCondition>(migo), false},
      {Make<WarpedShooterCondition>(above, brick), true},
      {Make<WarpedShooterCondition>(brick, above), false},
      {Make<IsStrongUnitCondition>(migo), true},
      {Make<IsStrongUnitCondition>(above), false},
      {Make<IsEntityShieldedCondition>(stranger), false},
      {Make<IntLessThanCondition>(migo, 1), true},
      {AllOf({AnyOf({}), Make<IsCoordEmptyCondition>(migo)}), false},
  };
  for (int row = 0; const auto& [expression, expected] : cases) {
    EXPECT_EQ(expression.Evaluate(Engine()), expected) << "row " << row << ", " << expression.GetKind().Name;
    ++row;
  }
  // A condition stands where a number is wanted. The failure comes on evaluation, and its message
  // ends with the kind that was received.
  EXPECT_THAT([&] { Times(Always(), 2)->Get(Engine()); },
              testing::ThrowsMessage<std::runtime_error>(testing::EndsWith("received type AlwaysTrueCondition")));
}

TEST_F(ExpressionTest, AnAstralArtifactGrowsByWhatItsValuePerLevelSays) {
  const ArtifactID id{static_cast<int>(Model().Artifacts.size())};
  ArtifactModel& flower = Model().AddModelItem(
      ArtifactModel(ArtifactName::Astroflora, {.Rarity = Rarity::Astral, .BaseValue = 10, .ValuePerLevel = 10}, id));
  EXPECT_EQ(Make<ArtifactBaseValue>(id)->Get(Engine()), Arg(flower.GetCurrentValue(Model())));
  const float before = flower.GetCurrentValue(Model());
  ++flower.Level;
  // Growth is measured on the model by raising the level once, and not compared with the literal
  // 10, so any scaling in GetCurrentValue is included on both sides.
  EXPECT_EQ(Make<ArtifactValuePerLevelValue>(id)->Get(Engine()), Arg(flower.GetCurrentValue(Model()) - before));
}

}  // namespace
}  // namespace Trovane
