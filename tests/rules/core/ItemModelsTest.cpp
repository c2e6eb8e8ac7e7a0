/*
 * Checks how invaders and artifacts work out their current value, how artifacts level, and how the
 * factories number what they make. The fixture puts items into a real encounter, because a value
 * depends on slots, columns, tile statuses and other artifacts. Different powers of ten as base
 * values let a single total show which artifacts took part. Artifact levels and factories are
 * tested without an encounter.
 */
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "rules/core/EncounterModel.h"
#include "rules/engine/Task.h"

namespace Trovane {
namespace {

using enum ArtifactName;

/// Items with made-up numbers, so that balancing the real ones never breaks these tests.
class ItemModelsTest : public testing::Test {
 protected:
  // Adds the artifact, registers its name and puts it in the slot, as the lookups need all three.
  // An ID or name used twice in a test would be refused.
  ArtifactModel& Hold(ArtifactName name, int slot, ArtifactDefinition definition) {
    ArtifactModel& artifact = _encounter.AddModelItem(ArtifactModel(name, std::move(definition), {_nextNumber++}));
    _encounter.ArtifactIDs.Add(name, artifact.ID);
    _encounter.ArtifactSlots[slot] = artifact.ID;
    return artifact;
  }

  EntityModel& Place(EntityName name, Coord coord) {
    EntityModel& entity = _encounter.AddModelItem(EntityModel({.BaseValue = 10}, {name, _nextNumber++}));
    _encounter.GridModel.AddEntityAtCoord(entity.ID, coord);
    return entity;
  }

  EncounterModel _encounter;
  // Shared by both helpers, and starts well above the placeholders' numbers so that the IDs can't
  // clash.
  int _nextNumber = 100;
};

TEST_F(ItemModelsTest, AnInvaderGainsFromArtifactsThatSuitIt) {
  EntityModel& migo = Place(EntityName::Migo, {2, 0});
  const EntityModel& blob = Place(EntityName::Blob, {3, 0});
  migo.AddedValue = 5;
  migo.Rarity = Rarity::Token;
  migo.IsShielded = true;
  _encounter.GridModel.AddTileStatusAtCoord(TileStatus::Cloud, {2, 0});
  ArtifactModel& book = Hold(BookOfTheLiving, 0, {.BaseValue = 3});
  Hold(XMutation, 1, {.BaseValue = 100});
  Hold(RubyShard, 2, {.BaseValue = 1000});
  Hold(HelixShell, 4, {.BaseValue = 10'000});
  // Base 10 and added 5, then 3 + 100 + 1000 + 10'000 from the artifacts make 11'118, and the
  // cloud brings 10 more. The blob meets none of the conditions and stays at 10.
  EXPECT_EQ(migo.GetCurrentValue(_encounter), 11'128);
  EXPECT_EQ(blob.GetCurrentValue(_encounter), 10);

  // In death it keeps its column, but not the cloud.
  book.IsDestroyed = true;
  _encounter.GridModel.RemoveEntity(migo.ID);
  // Losing the destroyed book's 3 and the cloud's 10 takes 11'128 down to 11'115. The 1000 of the
  // artifact in its column remains.
  EXPECT_EQ(migo.GetCurrentValue(_encounter), 11'115);
}

TEST_F(ItemModelsTest, EveryBotLendsAlphaBotsValueToItsOwnColumnOnly) {
  const EntityModel& blob = Place(EntityName::Blob, {3, 0});
  Hold(BetaBot, 3, {.BaseValue = 500});
  // A BetaBot by itself adds nothing. With the AlphaBot in another column the blob gains 7, the
  // AlphaBot's value, and not the BetaBot's own 500.
  EXPECT_EQ(blob.GetCurrentValue(_encounter), 10);
  Hold(AlphaBot, 0, {.BaseValue = 7});
  EXPECT_EQ(blob.GetCurrentValue(_encounter), 17);

  // A bot in no slot and an invader in no column don't match each other.
  _encounter.ArtifactSlots[3] = _encounter.NoneArtifacts[3];
  _encounter.GridModel.SetEntityCoordOffGrid(blob.ID);
  EXPECT_EQ(blob.GetCurrentValue(_encounter), 10);
}

TEST_F(ItemModelsTest, AGoldenHaloLiftsTheColumnArtifactsBesideIt) {
  // Slot 4 is beside slot 5 and gets 2 + 3, while slot 3 is too far away. Slot 6 is next by number
  // but is no column slot, so it stays at 2, and the halo doesn't lift itself.
  ArtifactModel& halo = Hold(GoldenHalo, 5, {.BaseValue = 3});
  EXPECT_EQ(Hold(Comet, 4, {.BaseValue = 2}).GetCurrentValue(_encounter), 5);
  EXPECT_EQ(Hold(Ocarina, 3, {.BaseValue = 2}).GetCurrentValue(_encounter), 2);
  EXPECT_EQ(Hold(Monocle, 6, {.BaseValue = 2}).GetCurrentValue(_encounter), 2);
  EXPECT_EQ(halo.GetCurrentValue(_encounter), 3);
  halo.IsDestroyed = true;
  EXPECT_EQ(_encounter.GetArtifact(Comet).GetCurrentValue(_encounter), 2);
}

TEST(ArtifactModelTest, HalfStepsRoundToEvenUnlessItIsAstral) {
  ArtifactModel artifact(
      Comet, {.BaseValue = 2, .ValuePerLevel = 0.5F, .ValuePerLevelType = ValuePerLevelType::MiniDicePer2Level}, {});
  // Half a step per level gives 2, 2.5, 3, 3.5, 4, 4.5, 5 and 5.5. The halves go to the even
  // neighbour, so 2.5 becomes 2 but 3.5 becomes 4.
  for (const float value : {2, 2, 3, 4, 4, 4, 5, 6}) {
    EXPECT_EQ(artifact.GetCurrentValue(nullptr), value) << "at level " << artifact.Level;
    ++artifact.Level;
  }

  // An astral artifact reports a whole step of 1 and the per-level type to match, and already
  // counts 3 at level 1.
  artifact.Rarity = Rarity::Astral;
  artifact.Level = 1;
  EXPECT_EQ(artifact.GetCurrentValue(nullptr), 3);
  EXPECT_EQ(artifact.ValuePerLevel(), 1);
  EXPECT_EQ(artifact.ValuePerLevelType(), ValuePerLevelType::MiniDice);
}

TEST(ArtifactModelTest, LevelsGetDearerAndComeOneAtATime) {
  int level = 0;
  for (const int xp : {10, 15, 20, 25, 45, 65, 100, 125}) {
    EXPECT_EQ(ArtifactModel::GetLevelXPRequirement(++level, ArtifactType::Column), xp);
  }
  EXPECT_EQ(ArtifactModel::GetLevelXPRequirement(4, ArtifactType::Starter), 1);

  ArtifactModel artifact;
  // Level 1 costs 10, which leaves 30. That would cover the 15 for level 2 as well, but one gain
  // raises the level only once and keeps the rest.
  artifact.GainXP(40);
  EXPECT_EQ(artifact.Level, 2);
  EXPECT_EQ(artifact.CurrentXP, 30);

  ArtifactModel growing;
  growing.GainXP(4);
  // With 4 already gained, 5 more makes 9 and falls short, while 6 more reaches the 10 exactly.
  EXPECT_FALSE(growing.WouldLevelUpWith(5));
  EXPECT_TRUE(growing.WouldLevelUpWith(6));
}

// Each artifact is defined as Rare, but only the column one keeps that. The other types set their
// own rarity and start at -1 XP instead of 0.
TEST(ArtifactModelTest, ItsTypeOverrulesItsRarity) {
  const auto make = [](ArtifactType type) {
    const ArtifactModel artifact(Comet, {.ArtifactType = type, .Rarity = Rarity::Rare}, {});
    return std::pair(artifact.Rarity, artifact.CurrentXP);
  };
  EXPECT_EQ(make(ArtifactType::Column), std::pair(Rarity::Rare, 0));
  EXPECT_EQ(make(ArtifactType::Power), std::pair(Rarity::Power, -1));
  EXPECT_EQ(make(ArtifactType::Constellation), std::pair(Rarity::None, -1));
}

// Looking at a definition takes number 0 and the refused request takes 1, so the Migo gets 2.
// Anything that skips the count on failure would shift later IDs.
TEST(FactoriesTest, EveryRequestUsesUpANumber) {
  EntityFactory entities;
  entities.CreateEntityDefinition(EntityName::Migo);
  EXPECT_THROW(entities.CreateEntityModel(EntityName::None), std::invalid_argument);
  EXPECT_EQ(entities.CreateEntityModel(EntityName::Migo).ID.ToString(), "(EntityID, Migo, 2)");

  ArtifactFactory artifacts;
  EXPECT_THROW(artifacts.CreateArtifactModel(static_cast<ArtifactName>(2006)), std::invalid_argument);
  EXPECT_EQ(artifacts.CreateArtifactModel(Comet).ID, ArtifactID{1});
}

TEST(FactoriesTest, ADefinitionThatIsOnlyLookedAtSpeaksOfNoInvader) {
  // The Airship names itself as the source of the multiplier that it gains.
  const auto sourceOf = [](const EntityDefinition& airship) {
    return airship.OnScoreTaskList.back()->TryGetArg<EntityID>(ArgKey::SourceCoord);
  };
  EntityFactory entities(5);
  // The model's task carries its real ID, number 5. The bare definition carries the default ID,
  // yet still uses up number 6, so the next is 7.
  EXPECT_EQ(sourceOf(entities.CreateEntityModel(EntityName::Airship)), (EntityID{EntityName::Airship, 5}));
  EXPECT_EQ(sourceOf(entities.CreateEntityDefinition(EntityName::Airship)), EntityID{});
  EXPECT_EQ(entities.NextNumber(), 7);
}

}  // namespace
}  // namespace Trovane
