/*
 * Walks through the special rewards, the star cards of the final boss and the constellations,
 * checking what each press gives and which phase follows. The reward tests start the legendary
 * draft phase and press through its screens in order: a commander level, then tokens and a heart,
 * then a choice of artifacts. Presses are often doubled before the clock is settled, to show that
 * a screen pays out once. The encounter's model holds the results, so artifacts are checked by
 * their slots there.
 */
#include <set>

#include "rules/encounter/DraftTasks.h"
#include "rules/panels/ConstellationController.h"
#include "rules/panels/FinalBoss.h"
#include "rules/panels/SpecialRewardPanel.h"
#include "support/TurnFixture.h"

namespace Trovane {
namespace {

using enum EncounterValue;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Rewards : public TurnFixture {
 protected:
  // The starter sits in slot 10, where the first reward screen finds the commander to raise.
  Rewards() { Hold(ArtifactName::Mothership, 10, {.ArtifactType = ArtifactType::Starter}); }

  SpecialRewardPanel& Panel() { return Encounter.Rewards(); }
  std::array<int, 3> Gains() { return {Counter(BudgeToken), Counter(ChronoToken), Counter(Hearts)}; }

  void ProceedTwice() {
    Panel().OnSpecialRewardProceed();
    Panel().OnSpecialRewardProceed();
    Settle();
  }
};

TEST_F(Rewards, EachScreenGivesItsRewardOnce) {
  Model().SetValue(Hearts, 3);
  Run<LegendaryDraftPhaseTask>(false);
  ProceedTwice();
  EXPECT_EQ(ArtifactAt(10).Level, 2);
  ProceedTwice();
  // The second screen pays 3 budge tokens, 2 chrono tokens and one heart, which takes hearts from
  // 3 to 4.
  EXPECT_THAT(Gains(), ElementsAre(3, 2, 4));

  ASSERT_EQ(Panel().Artifacts().size(), 3U);
  const ArtifactName taken = Panel().Artifacts()[1];
  Panel().OnPressArtifactSelect(1);
  // This press comes before the first pick has settled and must not add a second artifact.
  Panel().OnPressArtifactSelect(2);
  Settle();
  EXPECT_TRUE(Model().HasArtifact(taken));
  EXPECT_FALSE(Model().HasArtifact(Panel().Artifacts()[2]));
  EXPECT_EQ(Encounter.CurrentPhase(), Phase::Player);
}

TEST_F(Rewards, ScarcityAllowsOneAndNoSixthHeart) {
  Model().CurrentRunMods = {RunModName::Scarcity, RunModName::PowerlessMod};
  Run<LegendaryDraftPhaseTask>(false);
  ProceedTwice();
  ProceedTwice();
  // The heart is pressed first and refused at 5 hearts, which does not use up the single choice.
  // The chrono press then counts, and the budge press comes too late.
  Panel().OnPressReceiveHeart();
  Panel().OnPressReceiveChrono();
  Panel().OnPressReceiveBudge();
  Settle();
  EXPECT_THAT(Gains(), ElementsAre(0, 2, 5));
  EXPECT_EQ(Encounter.CurrentPhase(), Phase::Draft) << "A powerless run goes straight to the shop";
}

TEST_F(Rewards, AScreenLeftInHasteNoLongerSetsThePhase) {
  Hold(ArtifactName::Income, 7);
  Run<LegendaryDraftPhaseTask>(false);
  ProceedTwice();
  // The clock is stepped event by event from here, to stop at the moment the draft screen appears,
  // while work of the screen before it may still be pending. Settling would let that work finish
  // and hide the case under test.
  Panel().OnPressReceiveAllButton();
  while (Panel().Screen() != RewardScreen::LegendaryDraft) ASSERT_TRUE(Clock.RunUntilNextEvent());

  std::vector<Phase> phases;
  const auto listening = Encounter.OnPhaseChanged.Connect([&](Phase phase) { phases.push_back(phase); });
  Panel().OnPressSkipForMoney();
  Settle();
  // A phase set late by the screen left behind would show up here as an extra entry.
  EXPECT_THAT(phases, ElementsAre(Phase::None, Phase::Player));
  EXPECT_TRUE(Model().HasArtifact(ArtifactName::Income2));
}

TEST_F(Rewards, TheOverseerChoosesWhichOfItsTwoCommandersRises) {
  Model().Choice.CurrentCommander = CommanderName::Overseer;
  Hold(ArtifactName::Hive, 12);
  Hold(ArtifactName::Nessie, 13);
  Run<LegendaryDraftPhaseTask>(false);
  ProceedTwice();
  EXPECT_EQ(Panel().Screen(), RewardScreen::OverseerLevelUp) << "The proceed key cannot choose";
  // Choice 0 is the Hive in slot 12 and choice 1 is Nessie in slot 13. The first press counts, so
  // only slot 13 reaches level 2 and the starter in slot 10 stays at 1.
  Panel().OnPressOverseerChoice(1);
  Panel().OnPressOverseerChoice(0);
  Settle();
  EXPECT_THAT((std::array{ArtifactAt(10).Level, ArtifactAt(12).Level, ArtifactAt(13).Level}), ElementsAre(1, 1, 2));
}

TEST_F(Rewards, WithEveryLegendarySlotTakenTheShopOpensInstead) {
  // Slots 7 to 9 are the legendary ones. With all three filled there is no room for a pick, so the
  // third screen is passed over.
  Hold(ArtifactName::Income, 7);
  Hold(ArtifactName::Income2, 8);
  Hold(ArtifactName::Income3, 9);
  Run<LegendaryDraftPhaseTask>(false);
  ProceedTwice();
  ProceedTwice();
  EXPECT_EQ(Encounter.CurrentPhase(), Phase::Draft);
}

TEST_F(Rewards, StrongerPilotsBarTheRerollUnlessThePlayerAllowsIt) {
  Model().CurrentRunMods = {RunModName::ShuffledAndStrongerPilots};
  Run<LegendaryDraftPhaseTask>(false);
  ProceedTwice();
  ProceedTwice();
  const auto first = Panel().Artifacts();
  // The refused reroll goes first, so both rounds start from the same offer and 2 chrono tokens.
  // The allowed one costs a token and changes the offer.
  for (const bool isAllowed : {false, true}) {
    DataManager::LoggerDataSO().AllowPerkReroll = isAllowed;
    Encounter.OnPressRerollButton();
    Settle();
    EXPECT_EQ(Counter(ChronoToken), isAllowed ? 1 : 2);
    EXPECT_EQ(Panel().Artifacts() != first, isAllowed);
  }
}

using StarCards = TurnFixture;

TEST_F(StarCards, TheOfferHoldsNoOwnedCardAndTakesOnePick) {
  FinalBossDraft& draft = Encounter.BossDraft();
  std::set<ArtifactName> owned;
  // Each pass fills one more star slot, so the cards to keep out of the offer grow in number until
  // the last slot is taken.
  for (int slot = EncounterModel::FirstStarCardSlot; slot < EncounterModel::ArtifactSlotCount; ++slot) {
    Run<FinalBossDraftTask>();
    ASSERT_EQ(std::set(draft.StarCards().begin(), draft.StarCards().end()).size(), 3U);
    for (const ArtifactName card : draft.StarCards()) EXPECT_THAT(owned, Not(Contains(card)));
    draft.OnSelect(2);
    draft.OnSelect(0);
    Settle();
    // ArtifactAt counts slots from one, the model's slot index from zero.
    EXPECT_EQ(ArtifactAt(slot + 1).ArtifactName, draft.StarCards()[2]);
    EXPECT_EQ(Encounter.CurrentPhase(), Phase::Draft);
    owned.insert(draft.StarCards()[2]);
  }
}

class Stars : public TurnFixture {
 protected:
  ConstellationController& Screen() { return Encounter.Constellations(); }

  void Draw() {
    Encounter.Routines().Start(Screen().CreateConstellations());
    Settle();
  }
};

TEST_F(Stars, LockedPanelsCreateNothingAndNeedNoUncovering) {
  Draw();
  // Only one panel is unlocked at the start, so a single constellation is created, in slot 14.
  EXPECT_THAT(Model().Constellations, ElementsAre(ArtifactAt(14).ID));
  EXPECT_EQ(ArtifactAt(14).ArtifactName, Screen().Slots()[0].Name);

  Screen().Show(true);
  Settle();
  // None of these three presses may close the screen, since they come before the clock has let the
  // card be uncovered. Only when the proceed button shows does the next press leave.
  Screen().OnContinuePressed();
  Screen().RevealNextOrContinue();
  Screen().RevealNextOrContinue();
  Settle();
  EXPECT_TRUE(Screen().IsShowing() && Screen().ProceedIsShowing());
  Screen().RevealNextOrContinue();
  Settle();
  EXPECT_FALSE(Screen().IsShowing());
}

TEST_F(Stars, EveryDrawHasThreeDifferentOnesAndASet) {
  DataManager::LoggerDataSO().UnlockAllMode = true;
  const EncounterModel start = Model();
  for (int seed = 0; seed < 30; ++seed) {
    // Each seed starts from the same saved model, so constellations of earlier rounds cannot
    // affect the draw.
    Model() = start;
    Model().Random = Random(seed);
    Draw();
    std::set<ArtifactName> names;
    bool hasSet = false;
    for (const ArtifactID id : Model().Constellations) {
      names.insert(Model().GetArtifact(id).ArtifactName);
      // A constellation that belongs to a set is known by its list of unique artifacts, which is
      // empty for the others.
      hasSet = hasSet || !Model().GetArtifact(id).UniqueArtifacts.empty();
    }
    EXPECT_EQ(names.size(), 3U) << seed;
    EXPECT_TRUE(hasSet) << seed;
  }
}

}  // namespace
}  // namespace Trovane
