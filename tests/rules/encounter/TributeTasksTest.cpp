/*
 * Plays the tasks that carry a run from one tribute to the next and through the screens between
 * them. Tasks run to their end on the fixture's encounter, and the tests then read counters,
 * artifact slots, the phase and the notes left by triggers. SetupNewTributeTask advances from the
 * tribute stored in the model, so the starting act and round decide what it sets up.
 */
#include "rules/encounter/DraftTasks.h"
#include "rules/encounter/TributeTasks.h"
#include "rules/panels/DraftPanel.h"
#include "rules/panels/SpecialRewardPanel.h"
#include "rules/panels/TipManager.h"
#include "support/TurnFixture.h"

namespace Trovane {
namespace {

using Tributes = TurnFixture;

TEST_F(Tributes, AnActRunsThroughItsPilotToTheRewards) {
  Model().PilotOrder = {PilotName::Roxy};
  Model().CurrentRunMods = {RunModName::LightspeedMod};
  for (int tribute = 2; tribute <= 4; ++tribute) {
    // A leftover score is planted before each setup, so the zero expected below proves a reset and
    // not just a fresh model.
    Model().SetValue(EncounterValue::TotalScore, BigValue(77));
    Run<SetupNewTributeTask>(false);
    EXPECT_EQ(Encounter.GetCurrentTribute(), tribute);
    EXPECT_EQ(Score(EncounterValue::TargetTributeScore), Encounter.GetTributeRequirement(tribute));
    EXPECT_EQ(Score(EncounterValue::TotalScore), 0);
    EXPECT_EQ(Counter(EncounterValue::TurnsRemaining), 3);
    // Each setup adds three tokens and nothing spends them, giving 3, 6 and 9. The pilot's ability
    // fills slot 11 at tribute 3 alone, the last of act 1, and tribute 4 opens with the legendary
    // draft.
    EXPECT_EQ(Counter(EncounterValue::ShopToken), 3 * (tribute - 1));
    EXPECT_EQ(ArtifactAt(11).ArtifactName, tribute == 3 ? ArtifactName::Roxy : ArtifactName::None);
    EXPECT_EQ(Encounter.CurrentPhase(), tribute == 4 ? Phase::LegendaryDraft : Phase::Draft);
  }
}

TEST_F(Tributes, EveryPilotBringsAnAbility) {
  for (const PilotName pilot : Members<PilotName>()) {
    if (pilot == PilotName::None) continue;
    Model().PilotOrder = {pilot};
    // The previous pilot is hidden first, or its ability could still fill the slot and pass for
    // the new one's. Star is the one pilot that leaves the slot empty.
    Run({Make<HideTributePilotTask>(), Make<SetupTributePilotTask>()});
    EXPECT_EQ(ArtifactAt(11).ArtifactName == ArtifactName::None, pilot == PilotName::Star) << NameOf(pilot);
  }
}

TEST_F(Tributes, TheFinalBossFollowsTributeTenAndLeavesForEndlessMode) {
  Model().PilotOrder = {PilotName::Roxy, PilotName::Noel, PilotName::Zeke, PilotName::Star};
  Model().CurrentRunMods = {RunModName::ChapterXMod};
  // Act 4, round 1 is tribute 10. The next setup lands on 12, so 11 is passed over, and the boss
  // ability sits in slot 19.
  SetTribute(4, 1);
  Run<SetupNewTributeTask>(false);
  EXPECT_EQ(Encounter.GetCurrentTribute(), 12);
  EXPECT_EQ(Counter(EncounterValue::TurnsRemaining), 7);
  EXPECT_EQ(Counter(EncounterValue::FinalBossHP), 3);
  EXPECT_EQ(ArtifactAt(19).ArtifactName, ArtifactName::Zeke);

  Model().IsEndlessMode = true;
  Run<SetupNewTributeTask>(true);
  EXPECT_EQ(Encounter.GetCurrentTribute(), 13);
  EXPECT_FALSE(Model().IsFinalBoss);
  EXPECT_EQ(ArtifactAt(19).ArtifactName, ArtifactName::None);
  // Entering endless mode extends the order from the four pilots given above to twelve.
  EXPECT_EQ(Model().PilotOrder.size(), 12U);
  EXPECT_EQ(Encounter.Tips().CurrentTip(), TipName::TipEndless);
}

TEST_F(Tributes, OfTheRewardScreensOnlyThePowersCanBeRerolled) {
  const auto tokensAfterReroll = [this] {
    // Settling first lets the screen opened by the previous press finish, so that the reroll meets
    // that screen and not the one before it.
    Settle();
    Encounter.OnPressRerollButton();
    Settle();
    return Counter(EncounterValue::ChronoToken);
  };
  Model().SetValue(EncounterValue::ChronoToken, 1);
  Hold(ArtifactName::Mothership, 10);
  Run<LegendaryDraftPhaseTask>(false);

  EXPECT_EQ(tokensAfterReroll(), 1);
  Encounter.Rewards().OnPressLevelUpProceed();
  EXPECT_EQ(tokensAfterReroll(), 1);
  Encounter.Rewards().OnPressReceiveAllButton();
  // On the powers screen the reward arrives and the reroll then costs one token. The two screens
  // before it left the single token unspent.
  EXPECT_EQ(tokensAfterReroll(), 1 + SpecialRewardPanel::ChronoReward - 1);
}

TEST_F(Tributes, ACurseCostsAHeartOutsideBeastMode) {
  Model().SetValue(EncounterValue::ShopToken, 5);
  Run<OnUseDraftChoiceTask>(-1, 2, true);
  Model().IsBeastMode = true;
  Run<OnUseDraftChoiceTask>(-1, 2, true);
  // Both purchases pay their price of 2, so 5 - 2 - 2 leaves 1. The curse is counted once, because
  // the second purchase happens in beast mode.
  EXPECT_EQ(Counter(EncounterValue::ShopToken), 1);
  EXPECT_EQ(Counter(EncounterValue::Hearts), 4);
  EXPECT_EQ(DataManager::LoggerDataSO().CursedCount, 1);
}

TEST_F(Tributes, OnlyABoughtSpellIsCastWhateverAGrimoireDealsInItsPlace) {
  Hold(ArtifactName::Grimoire, 7);
  When(Trigger::CastSpell, Note("cast"));
  // The choice is forced to be an invader, so the first purchase casts nothing even though
  // Grimoire refills the place. The second purchase takes what was dealt there, and that one does
  // cast.
  Encounter.Draft().GetChoice(0).DebugInitializeUnit(EntityName::Migo);
  Run<OnUseDraftChoiceTask>(0, 0, false);
  EXPECT_EQ(TakeNotes().size(), 0U);
  Run<OnUseDraftChoiceTask>(0, 0, false);
  EXPECT_EQ(TakeNotes().size(), 1U);
}

}  // namespace
}  // namespace Trovane
