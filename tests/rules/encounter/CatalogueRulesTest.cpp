/*
 * Checks the rules that decide which artifacts and invaders a run may offer, against the real
 * catalogue. Each test sets up stored progress, the commander chosen or the model of the run, then
 * asks the getters what can be had. Subjects are mostly found by their properties instead of by
 * name, so the tests follow changes in the content.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/content/Catalogue.h"

namespace Trovane::ContentGetter {
namespace {

/// The rules that hang on what the definitions say about themselves.
struct CatalogueRules : testing::Test {
  // Progress is global, so it is cleared on both sides of a test. The member below is bound before
  // this body runs, which means Reset has to clear the object in place for the reference to stay
  // valid.
  CatalogueRules() { DataManager::Reset(); }
  ~CatalogueRules() override { DataManager::Reset(); }

  LoggerDataSO& Progress = DataManager::LoggerDataSO();
  EncounterModel Run;
};

TEST_F(CatalogueRules, ACommandersUniquesUnlockInOrderAndOnlyForThatCommander) {
  const auto gettable = [&] {
    std::vector<ArtifactName> uniques = GetCommanderUniques(CommanderName::Kraken);
    std::erase_if(uniques, [&](ArtifactName name) { return !IsArtifactGettableInCurrentRun(name, Run); });
    return uniques;
  };
  Progress.CommanderPilotsDefeated[CommanderName::Kraken] = 11;
  // Eleven defeated pilots are not enough while Kraken is not being played. Choosing Kraken as the
  // second commander of Overseer counts as playing him: four uniques open up and the weight of
  // HydraHead rises from 1 to 2.
  EXPECT_THAT(gettable(), testing::IsEmpty());
  EXPECT_EQ(ArtifactWeight(&GetCatalogueModel(ArtifactName::HydraHead)), 1);

  RunChoice::Current() = {.OverseerCommander2 = CommanderName::Kraken, .CurrentCommander = CommanderName::Overseer};
  EXPECT_THAT(gettable(), testing::ElementsAre(ArtifactName::HydraHead, ArtifactName::BoneEater,
                                               ArtifactName::RibCannon, ArtifactName::Cavities));
  EXPECT_EQ(ArtifactWeight(&GetCatalogueModel(ArtifactName::HydraHead)), 2);
  Progress.UnlockAllMode = true;
  EXPECT_THAT(gettable(), testing::SizeIs(6));
}

TEST_F(CatalogueRules, AConstellationsUniqueNeedsItsConstellation) {
  const ArtifactList uniques = Select(ArtifactCatalogue(), [](const ArtifactModel& artifact) {
    return artifact.ConstellationUnique != ArtifactName::None;
  });
  ASSERT_FALSE(uniques.empty());
  const ArtifactModel& unique = *uniques.front();
  EXPECT_FALSE(IsArtifactUnlocked(unique.ArtifactName));
  Progress.IsConstellationRevealed = true;
  EXPECT_TRUE(IsArtifactUnlocked(unique.ArtifactName));

  // Being unlocked is a matter of progress, being gettable one of the run. The unique is still
  // refused here because its constellation is not held, so the model, its ID and its slot are
  // entered by hand.
  EXPECT_FALSE(IsArtifactGettableInCurrentRun(unique.ArtifactName, Run));
  const ArtifactID constellation =
      Run.AddModelItem(Run.ArtifactFactory.CreateArtifactModel(unique.ConstellationUnique)).ID;
  Run.ArtifactIDs.Add(unique.ConstellationUnique, constellation);
  Run.ArtifactSlots[13] = constellation;
  EXPECT_TRUE(IsArtifactGettableInCurrentRun(unique.ArtifactName, Run));
}

TEST_F(CatalogueRules, ADailyBanTakesTheArtifactsThatDealInItsSubject) {
  Run.CurrentRunMods = {RunModName::BannedShield};
  int banned = 0;
  for (const ArtifactModel& artifact : ArtifactCatalogue()) {
    const bool isBanned = IsArtifactChallengeLocked(artifact.ArtifactName, Run);
    // Compared for every artifact, so both a missed ban and a needless one fail.
    EXPECT_EQ(isBanned, std::ranges::count(artifact.NestedTooltips, NestedTooltipName::Shield) > 0);
    banned += isBanned;
  }
  // Guards against a catalogue without shield tooltips, where the loop would pass without testing
  // a ban.
  EXPECT_GT(banned, 0);
}

TEST_F(CatalogueRules, AnotherCommandersInvaderIsNeverDrawn) {
  const EntityList others = Select(EntityCatalogue(), [](const EntityModel& entity) {
    return entity.CommanderUnique != CommanderName::None && entity.CommanderUnique != CommanderName::Mothership;
  });
  ASSERT_FALSE(others.empty());
  Run.SetValue(EncounterValue::ShopRarity, 40);
  for (int i = 0; i < 300; ++i) {
    // The list holds addresses of catalogue entries, so the drawn name is turned back into its
    // catalogue entry before comparing.
    ASSERT_THAT(others, testing::Not(testing::Contains(&GetCatalogueModel(GetRandomShopEntity(Run)))));
  }
  // Once its commander is played the same invader must be offered, which shows that the draws left
  // it out because of the commander.
  RunChoice::Current().CurrentCommander = others.front()->CommanderUnique;
  EXPECT_THAT(GetAllGettableEntitiesOfRarity(others.front()->Rarity, Run), testing::Contains(others.front()));
}

}  // namespace
}  // namespace Trovane::ContentGetter
