/*
 * Runs tasks that move, destroy or replace artifacts and compares the slots before and after.
 * Replacements are drawn at random from what the run can still get, so RuleOut shrinks that pool
 * by banning some names and holding others until the outcome is certain. Tasks refer to artifacts
 * by ID, which lets a test repeat a task after its artifact has been spent.
 */
#include "rules/effects/ArtifactExchangeTasks.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/panels/DraftPanel.h"
#include "support/WatchingFixture.h"

namespace Trovane {
namespace {

using enum ArtifactName;

class ArtifactExchangeTasksTest : public WatchingFixture {
 protected:
  /// Bans whatever a modifier can ban, and holds the rest of the list in the power slots.
  void RuleOut(const ContentGetter::ArtifactList& artifacts) {
    // Set before the loop because the check there reads the model: a name that these mods ban
    // needs no slot.
    Model().CurrentRunMods = {RunModName::BannedMiniDice, RunModName::BannedShield, RunModName::BannedBudge,
                              RunModName::BannedChrono, RunModName::BannedShopToken};
    // Raised before use, so the first name lands just past the columns. The count starts over with
    // each call.
    int position = ColumnCount;
    for (const ArtifactModel* artifact : artifacts) {
      const ArtifactName name = artifact->ArtifactName;
      if (ContentGetter::IsArtifactGettableInCurrentRun(name, Model())) HoldWatched(++position, name);
    }
  }
};

TEST_F(ArtifactExchangeTasksTest, DeusExWalksRightAndStopsAtTheLastColumn) {
  const ArtifactID walker = HoldWatched(4, DeusExMachina).ID;
  const ArtifactID other = HoldWatched(6, Comet).ID;
  // The first step goes from 4 to the empty 5, the second trades places with Comet at 6, and the
  // third has no column left to enter.
  for (int step = 0; step < 3; ++step) Run<DeusExSwapTask>(walker);
  EXPECT_EQ(Model().GetArtifactPosition(walker), 6);
  EXPECT_EQ(Model().GetArtifactPosition(other), 5);
}

TEST_F(ArtifactExchangeTasksTest, ATornadoLeavesCursesAndEmptySlotsAlone) {
  HoldWatched(1, Comet);
  // A curse is no partner for a swap, so Comet stays where it is until Boombox arrives in column
  // 5.
  HoldWatched(2, BigBang).Rarity = Rarity::Curse;
  Run<TornadoTask>();
  EXPECT_EQ(ArtifactAt(1).ArtifactName, Comet);

  HoldWatched(5, Boombox);
  Run<TornadoTask>();
  EXPECT_EQ(ArtifactAt(1).ArtifactName, Boombox);
  EXPECT_EQ(ArtifactAt(5).ArtifactName, Comet);
}

TEST_F(ArtifactExchangeTasksTest, DevourTakesOnlyTheFirstLegendary) {
  HoldWatched(8, Landlord);
  HoldWatched(9, Seraphim);
  HoldWatched(10, Universe);
  Run<DevourTask>();
  EXPECT_FALSE(Model().HasArtifact(Landlord));
  EXPECT_TRUE(Model().HasArtifact(Seraphim));
  // Two more tasks would be enough for Seraphim and Universe, yet Universe at position 10 stays.
  Run({Make<DevourTask>(), Make<DevourTask>()});
  EXPECT_TRUE(Model().HasArtifact(Universe));
}

TEST_F(ArtifactExchangeTasksTest, AnElixirAndARipeCapsuleBecomeDifferentLegendaries) {
  const ArtifactID elixir = HoldWatched(1, ElixirOfSouls).ID;
  ArtifactModel& capsule = HoldWatched(2, TimeCapsule);
  capsule.Level = 7;
  // The value 4.5 becomes level 4. The second task must leave out the legendary that the first has
  // just placed, or the names could match.
  Run({Make<ElixirOfSoulsTask>(elixir, 4.5F), Make<TimeCapsuleTask>(capsule.ID, 5)});
  EXPECT_EQ(ArtifactAt(1).Rarity, Rarity::Legendary);
  EXPECT_EQ(ArtifactAt(2).Rarity, Rarity::Legendary);
  EXPECT_NE(ArtifactAt(1).ArtifactName, ArtifactAt(2).ArtifactName);
  EXPECT_EQ(ArtifactAt(1).Level, 4);

  // A copy, not a reference, so it keeps the slots as they were before the spent IDs are used
  // again.
  const auto slots = Model().ArtifactSlots;
  Run({Make<ElixirOfSoulsTask>(elixir, 1), Make<TimeCapsuleTask>(capsule.ID, 5)});
  EXPECT_EQ(Model().ArtifactSlots, slots) << "Once spent, they do nothing";
}

TEST_F(ArtifactExchangeTasksTest, ARandomPerkIsAPowerThatTheRunLacks) {
  const Random start = Model().Random;
  Run<CreateRandomPerkTask>(7);
  // Rewinding the generator makes the second draw start from the same state. A different perk can
  // then come just from leaving out the one already held.
  Model().Random = start;
  Run<CreateRandomPerkTask>(8);
  EXPECT_EQ(ArtifactAt(7).ArtifactType, ArtifactType::Power);
  EXPECT_EQ(ArtifactAt(8).ArtifactType, ArtifactType::Power);
  EXPECT_NE(ArtifactAt(7).ArtifactName, ArtifactAt(8).ArtifactName);
}

TEST_F(ArtifactExchangeTasksTest, WithNoLegendaryLeftNothingChanges) {
  RuleOut(ContentGetter::GetAllColumnArtifactsOfRarity(Rarity::Legendary));
  const ArtifactID elixir = HoldWatched(1, ElixirOfSouls).ID;
  ArtifactModel& capsule = HoldWatched(2, TimeCapsule);
  capsule.Level = 7;
  const auto slots = Model().ArtifactSlots;
  Run({Make<ElixirOfSoulsTask>(elixir, 3), Make<TimeCapsuleTask>(capsule.ID, 5)});
  EXPECT_EQ(Model().ArtifactSlots, slots);
  // A ripe capsule that finds no legendary does not fall back on the 5 experience that an unripe
  // one gains.
  EXPECT_EQ(capsule.CurrentXP, 0);
}

TEST_F(ArtifactExchangeTasksTest, ALegendaryThatTheShopOffersIsNotGranted) {
  auto legendaries = ContentGetter::GetAllColumnArtifactsOfRarity(Rarity::Legendary);
  // Called with an empty list merely to set the bans, which the filter below must already see.
  // Otherwise the name kept as the last one could itself be banned.
  RuleOut({});
  std::erase_if(legendaries, [this](const ArtifactModel* artifact) {
    return !ContentGetter::IsArtifactGettableInCurrentRun(artifact->ArtifactName, Model());
  });
  const ArtifactName last = legendaries.back()->ArtifactName;
  legendaries.pop_back();
  // Holds every remaining candidate but the last, so that one is the sole legendary still to be
  // had.
  RuleOut(legendaries);
  const ArtifactID elixir = HoldWatched(1, ElixirOfSouls).ID;

  DraftChoice& card = Encounter.Draft().GetChoice(0);
  card.Initialize({DraftType::Artifact, last});
  // The card on offer blocks the grant and the elixir is not used up, which is why the same ID
  // works once the card is hidden.
  Run<ElixirOfSoulsTask>(elixir, 1);
  EXPECT_FALSE(Model().HasArtifact(last));
  card.Hide();
  Run<ElixirOfSoulsTask>(elixir, 1);
  EXPECT_TRUE(Model().HasArtifact(last));
}

TEST_F(ArtifactExchangeTasksTest, AnUnripeCapsuleGainsExperience) {
  ArtifactModel& capsule = HoldWatched(2, TimeCapsule);
  // One level short of the 7 at which a capsule turns into a legendary.
  capsule.Level = 6;
  Run<TimeCapsuleTask>(capsule.ID, 5);
  EXPECT_EQ(capsule.CurrentXP, 5);
}

}  // namespace
}  // namespace Trovane
