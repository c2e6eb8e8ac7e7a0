/*
 * Covers the model that holds the whole state of a run: its items, artifact slots, board, numbered
 * values and random generator. Items come from the model's own factories, are stored under their
 * IDs, and are then referred to by ID from slots and from the grid. The tests fix the starting
 * layout, the bounds on stored values and the questions answered from act, round and modifiers.
 * The last one checks that copying, assigning and loading each give an independent run that
 * continues exactly as its source would.
 */
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "base/Archive.h"
#include "rules/core/EncounterModel.h"

namespace Trovane {
namespace {

using enum EncounterValue;

constexpr RunChoice OverseerWithGrandmaster{.OverseerCommander1 = CommanderName::Hive,
                                            .OverseerCommander2 = CommanderName::Grandmaster,
                                            .CurrentCommander = CommanderName::Overseer};

// Going through the model's own factory uses up a number, so repeated calls never clash.
EntityModel& AddMigo(EncounterModel& model) {
  return model.AddModelItem(model.EntityFactory.CreateEntityModel(EntityName::Migo));
}

// Registers the artifact by name but puts it in no slot, so it does not yet count as held. The
// caller assigns its ID to a slot when the test needs that.
ArtifactModel& AddArtifact(EncounterModel& model, ArtifactName name) {
  ArtifactModel& artifact = model.AddModelItem(model.ArtifactFactory.CreateArtifactModel(name));
  model.ArtifactIDs.Add(name, artifact.ID);
  return artifact;
}

// The placeholders take artifact numbers up to 20, so the first real artifact gets 21, while
// entities count separately from 0. Slots 0 to 5 belong to the columns, and slot 6 is the first of
// another type.
TEST(EncounterModelTest, ARunStartsWithAPlaceholderInEverySlot) {
  EncounterModel model;
  EXPECT_EQ(model.ArtifactSlots.back(), ArtifactID{20});
  EXPECT_EQ(model.GetArtifact(model.ArtifactSlots[5]).ArtifactType, ArtifactType::Column);
  EXPECT_EQ(model.GetArtifact(model.ArtifactSlots[6]).ArtifactType, ArtifactType::Power);
  EXPECT_EQ(AddArtifact(model, ArtifactName::Comet).ID, ArtifactID{21});
  EXPECT_EQ(AddMigo(model).ID.Number, 0);
  EXPECT_EQ(model.GetIntValue(ActNumber), 1);
  EXPECT_EQ(model.GetBigDoubleValue(GlobalMult), 1);
}

TEST(EncounterModelTest, TheGrandmasterBringsAFourthRow) {
  RunChoice choice = OverseerWithGrandmaster;
  EXPECT_EQ(EncounterModel({.Choice = choice}).GetModelItem<TileModel>(Coord{4, 3})->ID, (Coord{4, 3}));
  // The Grandmaster is still listed as a partner here, but partners only count while the Overseer
  // commands.
  choice.CurrentCommander = CommanderName::Kraken;
  EXPECT_FALSE(EncounterModel({.Choice = choice}).HasModelItem(Coord{4, 3}));
}

// Rage and the Overseer's frame are asked of the choice by the views too, so a partner must count as the commander.
TEST(EncounterModelTest, RageComesWithTheHemophageAloneOrAsTheOverseersPartner) {
  struct Case {
    RunChoice Choice;
    bool HasRage;
    bool IsOverseeing;
  };
  // The last case leaves a Hemophage partner under another commander, which must not bring rage.
  const std::vector<Case> cases{
      {{.CurrentCommander = CommanderName::Hemophage}, true, false},
      {{.CurrentCommander = CommanderName::Kraken}, false, false},
      {OverseerWithGrandmaster, false, true},
      {{.OverseerCommander1 = CommanderName::Hemophage,
        .OverseerCommander2 = CommanderName::Hive,
        .CurrentCommander = CommanderName::Overseer},
       true,
       true},
      {{.OverseerCommander1 = CommanderName::Hemophage, .CurrentCommander = CommanderName::Kraken}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Choice.CurrentCommander));
    EXPECT_EQ(c.Choice.HasRage(), c.HasRage);
    EXPECT_EQ(c.Choice.IsOverseeing(), c.IsOverseeing);
  }
}

TEST(EncounterModelTest, ItemsStayPutAndAreFoundByKindAndNumber) {
  EncounterModel model;
  const EntityModel& first = AddMigo(model);
  // Enough items to make the storage grow many times, while references handed out earlier must
  // stay valid.
  for (int i = 0; i < 300; ++i) AddMigo(model);
  // Shares the number 0 with the first Migo, so a lookup by number alone would confuse the two.
  const EntityModel& namesake = model.AddModelItem(EntityModel({}, {EntityName::Blob, 0}));

  for (const EntityModel& entity : model.Entities) ASSERT_EQ(&model.GetEntity(entity.ID), &entity);
  EXPECT_EQ(model.GetModelItem<EntityModel>(EntityID{EntityName::Migo, 0}), &first);
  EXPECT_EQ(model.GetModelItem<EntityModel>(EntityID{EntityName::Blob, 0}), &namesake);
  // An ID that exists but belongs to another type gives null, while an unknown ID throws. Callers
  // have to handle the two differently.
  EXPECT_EQ(model.GetModelItem<ArtifactModel>(first.ID), nullptr);
  EXPECT_THROW(model.GetModelItem<ArtifactModel>(EntityID{EntityName::Blob, 1}), std::out_of_range);
  EXPECT_THROW(model.GetArtifact(ArtifactID{-1}), std::out_of_range);
  // A second item with the same ID is refused, as lookups could not tell them apart.
  EXPECT_THROW(model.AddModelItem(first), std::invalid_argument);

  // A copy's models stay put as well while it grows.
  EncounterModel copy = model;
  const EntityModel& copiedFirst = copy.GetEntity(first.ID);
  const EntityModel& copiedLast = copy.GetEntity(namesake.ID);
  for (int i = 0; i < 40; ++i) AddMigo(copy);
  EXPECT_EQ(&copy.GetEntity(first.ID), &copiedFirst);
  EXPECT_EQ(&copy.GetEntity(namesake.ID), &copiedLast);
  EXPECT_EQ(copiedFirst.ID, first.ID);  // Read where it was: a chunk that grew would have freed it.
  EXPECT_EQ(copy.Entities.size(), model.Entities.size() + 40);
}

// Bounds depend on the value: the shop rarity stops at 0, while the turns remaining may go
// negative and lose their fraction, -2.9 becoming -2. A float beyond the range of int is held at
// the maximum, since converting it directly would be undefined. Big values past their limit become
// infinity with their sign kept.
TEST(EncounterModelTest, StoredValuesAreKeptInBounds) {
  EncounterModel model;
  model.SetValue(ShopRarity, -3);
  model.SetValue(TurnsRemaining, -2.9F);
  model.SetValue(MiniDice, 1e20F);
  model.SetValue(CurrentScore, BigValue(5, 1200));
  model.SetValue(TotalScore, BigValue(-5, 1000));
  EXPECT_EQ(model.GetIntValue(ShopRarity), 0);
  EXPECT_EQ(model.GetIntValue(TurnsRemaining), -2);
  EXPECT_EQ(model.GetIntValue(MiniDice), std::numeric_limits<int>::max());
  EXPECT_EQ(model.GetBigDoubleValue(CurrentScore), BigValue::Infinity());
  EXPECT_EQ(model.GetBigDoubleValue(TotalScore), -BigValue::Infinity());
}

// Each value is either a whole number or a big one. Reading it as the other kind is a logic error,
// and writing it so is an invalid argument.
TEST(EncounterModelTest, ValuesRefuseTheWrongKind) {
  EncounterModel model;
  EXPECT_THROW(model.GetIntValue(GlobalMult), std::logic_error);
  EXPECT_THROW(model.GetBigDoubleValue(Hearts), std::logic_error);
  EXPECT_THROW(model.SetValue(GlobalMult, 1.5F), std::invalid_argument);
  EXPECT_THROW(model.SetValue(Hearts, BigValue(2)), std::invalid_argument);
}

TEST(EncounterModelTest, AnArtifactIsHeldOnlyWhileItSitsInASlot) {
  EncounterModel model;
  // Three answers are possible: -1 for an artifact the model doesn't know, 0 for one in no slot,
  // and otherwise the slot index plus one, so index 13 gives 14.
  EXPECT_EQ(model.GetArtifactPosition(ArtifactName::Corvus), -1);
  const ArtifactModel& corvus = AddArtifact(model, ArtifactName::Corvus);
  EXPECT_EQ(model.GetArtifactPosition(ArtifactName::Corvus), 0);
  EXPECT_FALSE(model.HasArtifact(ArtifactName::Corvus));
  model.ArtifactSlots[13] = corvus.ID;
  EXPECT_EQ(model.GetArtifactPosition(ArtifactName::Corvus), 14);
  EXPECT_TRUE(model.HasArtifact(ArtifactName::Corvus));

  // The star cards take the slots from index 16 to the end, and a single one still holding its
  // placeholder means they are not full.
  std::fill(model.ArtifactSlots.begin() + 17, model.ArtifactSlots.end(), corvus.ID);
  EXPECT_FALSE(model.IsFinalBossStarCardsFull());
  model.ArtifactSlots[16] = corvus.ID;
  EXPECT_TRUE(model.IsFinalBossStarCardsFull());
}

// Asking HasRunMod matters, because a search of the list itself would miss the modifiers that a
// challenge implies.
TEST(EncounterModelTest, AChallengeImpliesTheChapterModifiersButNotTheTrueEnding) {
  EncounterModel model;
  EXPECT_FALSE(model.HasRunMod(RunModName::Scarcity));
  model.CurrentRunMods = {RunModName::ChallengeExtraMod};
  EXPECT_TRUE(model.HasRunMod(RunModName::Scarcity));
  EXPECT_FALSE(model.HasRunMod(RunModName::TrueEnding));
}

// Pilots come round again after four acts: act 5 has the pilot of act 1, and act 8 that of act 4.
// The stored rarity stays 2 throughout, and the act raises what is reported to 17 in the fourth
// and 22 in the later ones. Round 3 is set because both finales also depend on the round.
TEST(EncounterModelTest, TheActDecidesPilotShopAndFinale) {
  const struct {
    int Act;
    PilotName Pilot;
    int Rarity;
    bool IsFinal;
    bool IsTrueFinal;
  } cases[] = {{1, PilotName::Roxy, 2, false, false},
               {4, PilotName::Min, 17, true, false},
               {5, PilotName::Roxy, 22, false, false},
               {7, PilotName::Zeke, 22, false, false},
               {8, PilotName::Min, 22, false, true}};
  EncounterModel model;
  model.SetValue(RoundNumber, 3);
  model.SetValue(ShopRarity, 2);
  for (const auto& [act, pilot, rarity, isFinal, isTrueFinal] : cases) {
    SCOPED_TRACE(act);
    model.SetValue(ActNumber, act);
    EXPECT_EQ(model.GetCurrentPilot(), pilot);
    EXPECT_EQ(model.GetCurrentShopRarity(), rarity);
    EXPECT_EQ(model.IsFinalTribute(), isFinal);
    EXPECT_EQ(model.IsTrueFinalTribute(), isTrueFinal);
  }
}

TEST(EncounterModelTest, OnlyTheEndingsMeetTheFinalBossAndOnlyInTheFourthAct) {
  EncounterModel model;
  model.SetValue(ActNumber, 4);
  model.SetValue(RoundNumber, 1);
  EXPECT_FALSE(model.IsFinalBossAct(4) || model.IsFinalBossNext());
  for (const RunModName ending : {RunModName::TrueEnding, RunModName::UltimateEndingMod, RunModName::ChapterXMod}) {
    model.CurrentRunMods = {ending};
    EXPECT_TRUE(model.IsFinalBossAct(4) && model.IsFinalBossNext()) << NameOf(ending);
    EXPECT_FALSE(model.IsFinalBossAct(3) || model.IsFinalBossAct(8));
  }
  // The boss follows round 1 only, even though the act and the modifier still fit.
  model.SetValue(RoundNumber, 2);
  EXPECT_FALSE(model.IsFinalBossNext());
}

// Score times multiplier over target: 50 * 3 / 600 is 0.25. Without a target the answer is 0 and
// not a division by zero.
TEST(EncounterModelTest, TheTributeRatioNeedsATarget) {
  EncounterModel model;
  model.SetValue(CurrentScore, 50);
  model.SetValue(GlobalMult, 3);
  EXPECT_EQ(model.GetCurrentTributeRatio(), 0);
  model.SetValue(TargetTributeScore, 600);
  EXPECT_EQ(model.GetCurrentTributeRatio(), 0.25F);
}

TEST(EncounterModelTest, ACopyAndALoadedRunGoOnLikeTheirSource) {
  EncounterModel model({.Choice = OverseerWithGrandmaster, .Seed = 7});
  const EntityID migo = AddMigo(model).ID;
  model.GetEntity(migo).AddedValue = BigValue(3, 400);
  model.GridModel.AddEntityAtCoord(migo, {5, 3});
  model.ArtifactSlots[2] = AddArtifact(model, ArtifactName::Comet).ID;
  // A separate factory makes this one, so the model's own numbering is not moved on.
  model.FrozenArtifacts[1] = ArtifactFactory().CreateArtifactModel(ArtifactName::Ocarina);
  model.SetValue(Hearts, 3);
  // Moves the generator off its starting point, so a twin that only kept the seed 7 would draw a
  // different number.
  model.Random.Next();

  EncounterModel copy = model.DeepClone();
  EncounterModel assigned;
  // Gives the target content and a used-up number of its own, which the assignment has to
  // overwrite.
  AddMigo(assigned);
  assigned = model;
  EncounterModel loaded;
  Archive::Decode(Archive::Encode(model), loaded);
  // The source moves on only after the twins are made. Its next draw and next ID are what each
  // twin must produce by itself, and clearing the added value shows that no twin shares the
  // entity.
  const int draw = model.Random.Next();
  const EntityID nextMigo = AddMigo(model).ID;
  model.GetEntity(migo).AddedValue = 0;

  for (EncounterModel* twin : {&copy, &assigned, &loaded}) {
    EXPECT_EQ(twin->Random.Next(), draw);
    EXPECT_EQ(AddMigo(*twin).ID, nextMigo);
    EXPECT_EQ(twin->Choice, OverseerWithGrandmaster);
    EXPECT_TRUE(twin->HasModelItem(Coord{5, 3}));
    EXPECT_EQ(twin->GetEntity(twin->GridModel.GetEntityAtCoord({5, 3})).AddedValue, BigValue(3, 400));
    EXPECT_TRUE(twin->HasArtifact(ArtifactName::Comet));
    EXPECT_EQ(twin->FrozenArtifacts[1].value().ArtifactName, ArtifactName::Ocarina);
    EXPECT_EQ(twin->GetIntValue(Hearts), 3);
  }
}

}  // namespace
}  // namespace Trovane
