/*
 * Checks the rarity odds, random picks, content lists and unlock rules of the content getter
 * against a run model built in memory. The fixture resets the global data manager before and after
 * each test, so progress changed by one test does not reach the next. A test sets values or puts
 * artifacts on the run, then passes that run to the free functions under test. Where chance is
 * involved, a copy of the run's generator is advanced by hand beside the real one, which fixes
 * both the result and the number of draws.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"
#include "rules/encounter/ContentGetter.h"

namespace Trovane::ContentGetter {
namespace {

using enum Rarity;

struct Content : testing::Test {
  Content() { DataManager::Reset(); }
  ~Content() override { DataManager::Reset(); }

  ArtifactModel& Hold(ArtifactName name) {
    ArtifactModel& artifact = Run.AddModelItem(Run.ArtifactFactory.CreateArtifactModel(name));
    // The slot is worked out before the ID is added below. With n entries in ArtifactIDs the
    // artifact goes to slot ColumnCount + n, so a second call lands one slot further and
    // overwrites nothing.
    Run.ArtifactSlots.at(ColumnCount + Run.ArtifactIDs.size()) = artifact.ID;
    Run.ArtifactIDs.Add(name, artifact.ID);
    return artifact;
  }

  // Asks about every rarity in turn and keeps the accepted ones in enum order, because one invader
  // can count as several rarities at once. The entity is a local one that does not join the run.
  std::vector<Rarity> RaritiesOf(EntityName name, Rarity printed) const {
    const EntityModel entity({.Rarity = printed}, {name, 0});
    std::vector<Rarity> rarities;
    std::ranges::copy_if(Members<Rarity>(), std::back_inserter(rarities),
                         [&](Rarity rarity) { return CheckEntityRarity(entity, rarity, Run); });
    return rarities;
  }

  EncounterModel Run;
};

TEST_F(Content, ChancesFollowTheShopRarity) {
  using Chances = std::array<float, 4>;
  // The raw chances need not add up to 1: at shop rarity 0 they make 0.84 + 0.13 + 0.06 = 1.03.
  // The roll serves the rarer ones first, so common keeps the remaining 0.81.
  for (const auto& [shopRarity, chances] : {std::pair{0, Chances{0.84F, 0.13F, 0.06F, 0}},
                                            {50, {0.03F, 0.79F, 0.16F, 0.02F}},
                                            {100, {0.03F, 0.64F, 0.26F, 0.07F}},
                                            {2000, {0.03F, 0.03F, 0.03F, 0.91F}}}) {
    Run.SetValue(EncounterValue::ShopRarity, shopRarity);
    const Chances actual{GetChanceForRarity(Common, Run), GetChanceForRarity(Uncommon, Run),
                         GetChanceForRarity(Rare, Run), GetChanceForRarity(Legendary, Run)};
    EXPECT_THAT(actual, testing::Pointwise(testing::FloatNear(1e-5F), chances)) << shopRarity;
    EXPECT_EQ(GetChanceForRarity(Warped, Run), 0);
  }
}

TEST_F(Content, TheShownOddsAreThoseOfTheRollAndAddUpToAHundred) {
  using Percents = std::array<int, 4>;
  const auto shown = [this] {
    return Percents{GetRolledPercentForRarity(Common, Run), GetRolledPercentForRarity(Uncommon, Run),
                    GetRolledPercentForRarity(Rare, Run), GetRolledPercentForRarity(Legendary, Run)};
  };
  // Common is shown as what the others leave, 100 - 13 - 6 = 81 in the first row, and not as its
  // raw chance of 84.
  for (const auto& [shopRarity, percents] :
       {std::pair{0, Percents{81, 13, 6, 0}}, {10, {64, 28, 8, 0}}, {50, {3, 79, 16, 2}}, {2000, {3, 3, 3, 91}}}) {
    Run.SetValue(EncounterValue::ShopRarity, shopRarity);
    EXPECT_EQ(shown(), percents) << shopRarity;
  }
  // Starting below zero and stepping by 7 avoids the values of the table above (..., -5, 2, 9, 16,
  // ...), so the sum of 100 is also tested where the percentages were not picked by hand.
  for (int shopRarity = -40; shopRarity <= 1200; shopRarity += 7) {
    Run.SetValue(EncounterValue::ShopRarity, shopRarity);
    const Percents percents = shown();
    EXPECT_EQ(percents[0] + percents[1] + percents[2] + percents[3], 100) << shopRarity;
    EXPECT_TRUE(std::ranges::all_of(percents, [](int percent) { return percent >= 0; })) << shopRarity;
  }
}

TEST_F(Content, ARarityRollTakesOneDraw) {
  Random mirror = Run.Random;
  for (int i = 0; i < 300; ++i) {
    const double roll = mirror.NextDouble();
    // The thresholds are cumulative from the rarest down: rare up to 0.06, uncommon up to 0.06 +
    // 0.13 = 0.19, common above. A roll of 0.1 is therefore uncommon. Legendary has no share at
    // shop rarity 0.
    ASSERT_EQ(GetRandomRarity(Run), roll < 0.06 ? Rare : roll < 0.19 ? Uncommon : Common);
    ASSERT_EQ(GetRandomRarityIsGreaterThan(Run, Uncommon), mirror.NextDouble() < 0.19);
    ASSERT_TRUE(GetRandomRarityIsGreaterThan(Run, Token));
    // The check against Token is certain to succeed but still uses up a draw. Without this step
    // the copy would lag behind and the next round would compare different rolls.
    mirror.Next();
  }
}

TEST_F(Content, AShopInvaderTakesTheRollAndADrawForEachCandidate) {
  Run.Random = Random(1);
  Random mirror = Run.Random;
  ASSERT_GT(mirror.NextDouble(), 0.1) << "This seed should roll a common invader";
  const EntityList candidates = GetAllGettableEntitiesOfRarity(Common, Run);
  // One draw went to the rarity roll above, and one follows for each candidate, so n candidates
  // move the generator n + 1 steps in all.
  for (std::size_t i = 0; i < candidates.size(); ++i) mirror.Next();

  // The candidates are pointers into the catalogue, so the pick is matched by address. The call
  // has to come before the generators are compared.
  EXPECT_THAT(candidates, testing::Contains(&GetCatalogueModel(GetRandomShopEntity(Run))));
  EXPECT_EQ(Run.Random, mirror);
  // Asking for a rarity without candidates gives an empty result. It comes after the comparison,
  // so it does not matter whether it draws.
  EXPECT_EQ(GetRandomEntityOfRarity(Run.Random, Astral), std::nullopt);
}

TEST_F(Content, ConstellationsAndCommonwealthChangeWhatAnInvaderCountsAs) {
  Hold(ArtifactName::Commonwealth);
  EXPECT_EQ(RaritiesOf(EntityName::Blob, Common), (std::vector{Common, Uncommon}));

  // Three constellations alter the same invader. The one with None is passed over, the Rare one
  // decides, and the Legendary one pushed after it adds nothing. The second rarity that
  // Commonwealth gave is gone as well.
  for (const auto [name, altered] :
       {std::pair{ArtifactName::Bunker, None}, {ArtifactName::Apiary, Rare}, {ArtifactName::Bogland, Legendary}}) {
    ArtifactModel& constellation = Hold(name);
    constellation.NestedEntity = EntityName::Blob;
    constellation.AlteredRarity = altered;
    Run.Constellations.push_back(constellation.ID);
  }
  EXPECT_EQ(RaritiesOf(EntityName::Blob, Common), std::vector{Rare});
  // The alteration of Blob reaches its warped form, but a token keeps its own rarity although
  // MiniBlob is kin of Blob. Ghost, which no constellation names, stays as printed.
  EXPECT_EQ(RaritiesOf(EntityName::WarpedBlob, Warped), std::vector{Rare});
  EXPECT_EQ(RaritiesOf(EntityName::MiniBlob, Token), std::vector{Token});
  EXPECT_EQ(RaritiesOf(EntityName::Ghost, Uncommon), std::vector{Uncommon});
}

TEST_F(Content, ListsAreInOrderAndLeaveOutWhatIsNeverOffered) {
  for (const ArtifactType type : Members<ArtifactType>()) {
    const ArtifactList artifacts = GetAllArtifactsOfType(type);
    // Sorted by enum value, through a projection onto the name.
    EXPECT_TRUE(std::ranges::is_sorted(artifacts, {}, &ArtifactModel::ArtifactName));
    for (const auto name :
         {ArtifactName::None, ArtifactName::PerkLocked2Alt, ArtifactName::Income2, ArtifactName::Bab}) {
      EXPECT_EQ(std::ranges::count(artifacts, name, &ArtifactModel::ArtifactName), 0) << NameOf(name);
    }
  }
  // Guards against a list that passes the checks above merely because it is empty.
  EXPECT_THAT(GetAllArtifactsOfType(ArtifactType::Column),
              testing::Contains(&GetCatalogueModel(ArtifactName::BigBang)));
}

TEST_F(Content, FamiliesAreDeclaredByTheDefinitions) {
  std::vector<ArtifactName> locks;
  std::vector<ArtifactName> incomes;
  for (const ArtifactName name : Members<ArtifactName>()) {
    if (FamilyOf(name) == ArtifactFamily::Lock) locks.push_back(name);
    if (FamilyOf(name) == ArtifactFamily::Income) incomes.push_back(name);
  }
  using enum ArtifactName;
  EXPECT_THAT(locks, testing::UnorderedElementsAre(Locked, Locked2, Locked3, PermaLocked1, PermaLocked2, PerkLocked1,
                                                   PerkLocked2, PerkLocked3, PerkLocked1Alt, PerkLocked2Alt));
  EXPECT_THAT(incomes, testing::UnorderedElementsAre(Income, Income2, Income3));

  std::vector<EntityName> blobKin;
  for (const EntityName name : Members<EntityName>()) {
    // Kinship includes the entity itself, which is why Blob is in the expected list.
    if (IsKinOf(name, EntityName::Blob)) blobKin.push_back(name);
  }
  EXPECT_THAT(blobKin, testing::UnorderedElementsAre(EntityName::Blob, EntityName::WarpedBlob, EntityName::MiniBlob,
                                                     EntityName::BlobBomb));
  // Kinship runs one way: the warped form is kin of its base, but the base is not kin of the
  // warped form.
  EXPECT_TRUE(IsKinOf(EntityName::WarpedGhost, EntityName::Ghost));
  EXPECT_FALSE(IsKinOf(EntityName::Ghost, EntityName::WarpedGhost));
}

TEST_F(Content, ABanHoldsEvenWhenEverythingIsUnlocked) {
  // This switch lives in global data; the fixture's destructor clears it again.
  DataManager::LoggerDataSO().UnlockAllMode = true;
  EXPECT_TRUE(IsArtifactGettableInCurrentRun(ArtifactName::Universe, Run));
  EXPECT_FALSE(IsArtifactGettableInCurrentRun(ArtifactName::Income, Run));
  // Universe was gettable two lines up, so the modifiers set here are what takes it away.
  Run.CurrentRunMods = {RunModName::ChallengeExtraMod, RunModName::CrampedGridMod};
  EXPECT_FALSE(IsArtifactGettableInCurrentRun(ArtifactName::Universe, Run));
  EXPECT_FALSE(IsArtifactChallengeLocked(ArtifactName::WickedMirror, Run));
}

TEST_F(Content, ARandomArtifactIsOneTheRunHasNotHad) {
  // Having had an artifact depends on its name being present, even with an empty ID. Removing one
  // name then leaves a pool of one, which makes the random pick certain for any seed.
  for (const ArtifactName name : Members<ArtifactName>()) Run.ArtifactIDs.Add(name, {});
  EXPECT_EQ(GetRandomArtifact(Run), std::nullopt);
  Run.ArtifactIDs.Remove(ArtifactName::BigBang);
  EXPECT_EQ(GetRandomArtifact(Run), ArtifactName::BigBang);
}

TEST_F(Content, MegabrainAndSignMagickAddExperience) {
  EXPECT_EQ(GetAdditionalXP(Run), 0);
  // The value is cut and not rounded: 4.9 gives 4. Megabrain then adds 10 to it, for 14.
  Hold(ArtifactName::SignMagick).BaseValue = 4.9F;
  EXPECT_EQ(GetAdditionalXP(Run), 4);
  Hold(ArtifactName::Megabrain);
  EXPECT_EQ(GetAdditionalXP(Run), 14);
}

}  // namespace
}  // namespace Trovane::ContentGetter
