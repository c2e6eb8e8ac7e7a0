/*
 * Checks tasks that pay out currencies, multiplier, shop rarity or honey. The fixture starts from
 * empty currencies and a multiplier of 2, so expected values can be read as gains over a known
 * base. The model keeps its state between runs within a test, which is how thresholds and refusals
 * are reached.
 */
#include "rules/effects/WindfallTasks.h"
#include "support/WatchingFixture.h"

namespace Trovane {
namespace {

using testing::ElementsAre;

class WindfallTasksTest : public WatchingFixture {
 protected:
  // The starting multiplier is 2 rather than 1 so that adding and multiplying give different
  // results. The rainbow test also calls this to clear the currencies between seeds.
  void SetUp() override {
    using enum EncounterValue;
    for (const auto counter : {BudgeToken, ChronoToken, MiniDice, ShopToken}) Model().SetValue(counter, 0);
    Model().SetValue(GlobalMult, BigValue(2));
  }

  BigValue Mult() { return Model().GetBigDoubleValue(EncounterValue::GlobalMult); }
};

TEST_F(WindfallTasksTest, TheCuckooClockStrikesAtTenRerolls) {
  const ArtifactID clock = HoldWatched(1, ArtifactName::CuckooClock, 3).ID;
  When(Trigger::SpendChrono, Make<RecordTask>(0));
  Model().SetValue(EncounterValue::ChronoToken, 7);
  // This run ends at 9, one short of ten, so nothing is spent. The next empties the counter, fires
  // SpendChrono ten times and triples the multiplier from 2 to 6.
  Run<CuckooClockTask>(clock);
  EXPECT_EQ(Counter(EncounterValue::ChronoToken), 9);
  EXPECT_EQ(Mult(), 2);

  Run<CuckooClockTask>(clock);
  EXPECT_EQ(Counter(EncounterValue::ChronoToken), 0);
  EXPECT_EQ(Mult(), 6);
  EXPECT_EQ(TakeRecords<int>().size(), 10U);
}

TEST_F(WindfallTasksTest, DeusExPaysOnlyFromTheLastColumn) {
  // The artifact in slot 5 must pay nothing, or its 100 would swamp the result; only the 4 from
  // slot 6 is added to 2.
  Run<DeusExMachinaTask>(HoldWatched(5, ArtifactName::Comet, 100).ID);
  Run<DeusExMachinaTask>(HoldWatched(6, ArtifactName::DeusExMachina, 4).ID);
  EXPECT_EQ(Mult(), 6);
}

TEST_F(WindfallTasksTest, VacantTilesPay) {
  const EntityID invader = Place({0, 0}).ID;
  for (int x = 1; x <= 4; ++x) Grid().SetCoordBuilt({x, 0}, true);
  Run({Make<WarpedVoidspawnTask>(invader), Make<SolarSailTask>(2)});
  EXPECT_EQ(Mult(), 7);
  EXPECT_EQ(Counter(EncounterValue::ShopToken), 4);
  EXPECT_EQ(Counter(EncounterValue::MiniDice), 8);
}

TEST_F(WindfallTasksTest, TheRainbowPaysInOneCurrencyByItsRoll) {
  using enum EncounterValue;
  HoldWatched(1, ArtifactName::TripleRainbow);
  for (int seed = 0; seed < 12; ++seed) {
    SetUp();
    Model().Random = Random(seed);
    // A second generator with the same seed foretells the task's draw, which then picks the
    // currency: below 0.33, below 0.66, or the rest.
    const double roll = Random(seed).NextDouble();
    Run<TripleRainbowTask>(2);
    EXPECT_EQ(Counter(roll < 0.33 ? BudgeToken : roll < 0.66 ? ChronoToken : MiniDice), 2);
    EXPECT_EQ(Counter(BudgeToken) + Counter(ChronoToken) + Counter(MiniDice), 2);
  }
}

TEST_F(WindfallTasksTest, ShopRarityStopsAtZero) {
  Model().SetValue(EncounterValue::ShopRarity, 50);
  Run<RemoveShopRarityTask>(30);
  EXPECT_EQ(Counter(EncounterValue::ShopRarity), 20);
  Run<RemoveShopRarityTask>(30);
  EXPECT_EQ(Counter(EncounterValue::ShopRarity), 0);
}

TEST_F(WindfallTasksTest, HoneyWaitsForTheLastDropUnlessForced) {
  const ArtifactID hive = HoldWatched(10, ArtifactName::Hive).ID;
  auto& honey = Model().HoneySlots;
  honey[0] = true;
  Run<SpawnHoneyTask>(hive);
  EXPECT_THAT(honey, ElementsAre(true, false, false, false, false, false));

  Model().CurrentRunMods = {RunModName::CrampedGridMod};
  // The grid is cramped now, so the outer columns no longer count. The drop left in slot 0
  // therefore does not hold back the refill, which covers slots 1 to 4 and leaves both ends as
  // they were.
  Run<SpawnHoneyTask>(hive);
  EXPECT_THAT(honey, ElementsAre(true, true, true, true, true, false));

  Model().CurrentRunMods.clear();
  Run<SpawnHoneyTask>(hive, true);
  EXPECT_THAT(honey, testing::Each(true));
}

}  // namespace
}  // namespace Trovane
