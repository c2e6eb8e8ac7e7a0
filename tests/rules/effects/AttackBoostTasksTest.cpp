/*
 * Checks which invaders gain attack, how much, and what it costs, mostly by reading AddedValue
 * after a run. Random choices are made predictable by copying Model().Random and replaying the
 * draws on the copy. Comparing the generators afterwards shows that a task has drawn neither more
 * nor less than expected.
 */
#include "rules/core/RandomPicks.h"
#include "rules/effects/AttackBoostTasks.h"
#include "rules/effects/InvaderBuffTasks.h"
#include "support/WatchingFixture.h"

namespace Trovane {
namespace {

using testing::ElementsAre;
using AttackBoostTasksTest = WatchingFixture;

TEST_F(AttackBoostTasksTest, AGiftToAllFollowsAShuffleOfEveryCell) {
  for (int x = 0; x < ColumnCount; ++x) Place({x, 0});
  Random twin = Model().Random;
  std::vector<EntityID> expected;
  // The shuffle takes in empty cells too, and they are skipped afterwards. Shuffling just the
  // occupied ones would use different draws, and the twin would drift from the model.
  for (const Coord cell : Randomize(Grid().GetAllCoords(), twin)) {
    if (cell.y == 0) expected.push_back(Grid().GetEntityAtCoord(cell));
  }

  Watch<GiveEntityAddedValueTask>(ArgKey::EntityID);
  Run<GiveAttackToAllInvadersTask>(5, std::nullopt);
  EXPECT_EQ(TakeRecords<EntityID>(), expected);
  EXPECT_EQ(Model().Random, twin);
}

TEST_F(AttackBoostTasksTest, EachGiftReachesOnlyItsGroup) {
  EntityModel& apple = Place({0, 0}, EntityName::Apple);
  EntityModel& token = Place({1, 0});
  EntityModel& shielded = Place({1, 1});
  const EntityModel& aside = Place({2, 0}, EntityName::Apple);
  token.Rarity = Rarity::Token;
  shielded.IsShielded = true;
  // The second apple still exists in the model but stands off the grid, so no gift may reach it.
  Grid().SetEntityCoordOffGrid(aside.ID);

  // Each amount is a different power of ten, so a sum tells which gifts arrived: 1001 is 1 + 1000,
  // and 1010 is 10 + 1000.
  Run<GiveAttackToAppleTask>(1);
  Run<GiveAttackToAllInvadersTask>(10.0F, Rarity::Token);
  Run<GiveAttackToAllInvadersTask>(BigValue(100), Rarity::None, std::nullopt, true);
  Run<RedHornsTask>(1000);
  EXPECT_EQ(apple.AddedValue, 1001);
  EXPECT_EQ(token.AddedValue, 1010);
  EXPECT_EQ(shielded.AddedValue, 100);
  EXPECT_EQ(aside.AddedValue, 0);
}

TEST_F(AttackBoostTasksTest, ARandomGiftDrawsNothingOnAnEmptyBoard) {
  const Random before = Model().Random;
  Run<GiveRandomInvaderAttackTask>(7);
  // An empty board must be noticed before the draw, or later random results of the run would
  // shift.
  EXPECT_EQ(Model().Random, before);

  const EntityModel& first = Place({0, 0});
  const EntityModel& second = Place({1, 0});
  Run<GiveRandomInvaderAttackTask>(7);
  EXPECT_THAT((std::array{first.AddedValue, second.AddedValue}), testing::UnorderedElementsAre(0, 7));
}

TEST_F(AttackBoostTasksTest, ChessPiecesGainByPercentAndByThePawnsInPlay) {
  const EntityModel& pawn = Place({0, 0}, EntityName::Pawn, 20);
  Place({1, 0}, EntityName::Pawn);
  const EntityModel& migo = Place({2, 0});
  // Half of the pawn's 20 gives it 10 and leaves the migo at nothing. PawnTask then adds 20 to
  // both, with two pawns on the board.
  Run<IncreaseAttackOfAllUnitsByPercentTask>(pawn.ID, 50, true);
  Run<PawnTask>(pawn.ID);
  EXPECT_EQ(pawn.AddedValue, 10 + 20);
  EXPECT_EQ(migo.AddedValue, 20);
}

TEST_F(AttackBoostTasksTest, ShopRarityIsOnlyBurntWhenThereIsEnough) {
  const ArtifactID source = HoldWatched(1, ArtifactName::PowerPlant, 50).ID;
  EntityModel& invader = Place({0, 0}, EntityName::Migo, 100);
  // Resets the attack gained and the shop rarity before each run, so the cases do not build on one
  // another.
  const auto outcome = [&](const TaskPtr& task, int rarity) {
    invader.AddedValue = 0;
    Model().SetValue(EncounterValue::ShopRarity, rarity);
    Run({task});
    return std::pair(Counter(EncounterValue::ShopRarity), invader.AddedValue.ToInt());
  };
  // Pairs of cases sit on either side of a limit. At 49 the plant burns nothing, at 50 it burns
  // everything. ThornCrest needs 20 at hand but leaves 10 of them.
  EXPECT_EQ(outcome(Make<PowerPlantTask>(source), 49), std::pair(49, 0));
  EXPECT_EQ(outcome(Make<PowerPlantTask>(source), 50), std::pair(0, 50));
  EXPECT_EQ(outcome(Make<ThornCrestTask>(source), 19), std::pair(19, 0));
  EXPECT_EQ(outcome(Make<ThornCrestTask>(source), 20), std::pair(10, 20));
}

TEST_F(AttackBoostTasksTest, TheDarkMedalTurnsLevelsIntoAttack) {
  HoldWatched(1, ArtifactName::Comet).Level = 5;
  HoldWatched(2, ArtifactName::Boombox).Level = 4;
  HoldWatched(3, ArtifactName::BigBang).Level = 3;
  ArtifactAt(1).CurrentXP = ArtifactAt(3).CurrentXP = 4;
  const EntityModel& invader = Place({0, 0}, EntityName::Migo, 100);

  // Levels above 3 are taken: two from Comet, one from Boombox and none from BigBang. Three levels
  // add 30 to an attack of 100. Experience is cleared where levels were lost, so Comet drops to 0
  // and BigBang keeps its 4.
  Run<DarkMedalTask>(HoldWatched(7, ArtifactName::DarkMedal).ID);
  EXPECT_THAT((std::array{ArtifactAt(1).Level, ArtifactAt(2).Level, ArtifactAt(3).Level}), testing::Each(3));
  EXPECT_THAT((std::array{ArtifactAt(1).CurrentXP, ArtifactAt(3).CurrentXP}), ElementsAre(0, 4));
  EXPECT_EQ(invader.AddedValue.ToInt(), 30);
}

}  // namespace
}  // namespace Trovane
