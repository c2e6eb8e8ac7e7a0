/*
 * Checks how tips queue, open, hold back input and close, then plays the tutorial from its start
 * to free play. A requested tip waits until no menu, choice or other tip is in its way, runs its
 * opening tasks, and runs its closing tasks when it is clicked away. Tests settle the clock to let
 * the next tip come up, or step it event by event to catch one while it opens.
 */
#include "rules/encounter/DraftTasks.h"
#include "rules/engine/SelectionController.h"
#include "rules/engine/SelectionTask.h"
#include "rules/engine/Vocabulary.h"
#include "rules/panels/DraftPanel.h"
#include "rules/panels/TipManager.h"
#include "support/TurnFixture.h"

namespace Trovane {
namespace {

using enum TipName;
using testing::ElementsAre;
using testing::IsEmpty;

// The menus count as open from the start, so a tip has to wait until the test closes them.
struct Menus final : TipPresenter {
  bool AreMenusOpen() const override { return AreOpen; }
  bool AreOpen = true;
};

class Tips : public TurnFixture {
 protected:
  TipManager& Manager() { return Encounter.Tips(); }

  /// Closes tips for as long as they come.
  std::vector<TipName> ReadAll() {
    std::vector<TipName> read;
    // Settling brings up the next tip before each check. The limit of 30 ends the loop if tips
    // keep coming.
    for (Settle(); Manager().IsShowingTip() && read.size() < 30; Settle()) {
      read.push_back(Manager().CurrentTip());
      Manager().ClickTipBox();
      // The second click arrives while the tip is closing and must not swallow the one behind it.
      Manager().ClickTipBox();
    }
    return read;
  }
};

TEST_F(Tips, AWaitingTipKeepsItsListsComesOnceAndClosesOnce) {
  Manager().Tip(TipHeart, 1);
  for (int request = 0; request < 2; ++request) {
    // The heart tip is asked for three times in all and the other twice, yet each is read once and
    // the task lists run once.
    Manager().Tip(TipHeart, 1);
    Manager().Tip(TipMult, 9, {Note("up")}, {Note("closed")});
  }
  EXPECT_THAT(ReadAll(), ElementsAre(TipHeart, TipMult));
  EXPECT_THAT(TakeNotes(), ElementsAre("up", "closed"));
  EXPECT_EQ(Manager().InputLimits(), TipInputLimits{});

  // The tip has been played by now, so this request is dropped.
  Manager().TipOnce(TipMult, 0);
  EXPECT_THAT(ReadAll(), IsEmpty());
}

TEST_F(Tips, ATipWaitsForTheMenusAndCannotBeClosedWhileItOpens) {
  Menus menus;
  Manager().SetPresenter(&menus);
  Manager().Tip(TipPause, 1, {}, {Note("closed")});
  Settle();
  EXPECT_FALSE(Manager().IsShowingTip());

  menus.AreOpen = false;
  while (!Manager().IsShowingTip()) ASSERT_TRUE(Clock.RunUntilNextEvent());
  // The clock was stepped only until the tip appeared, so this click meets it while it is still
  // opening and is ignored.
  Manager().ClickTipBox();
  EXPECT_TRUE(Manager().IsShowingTip());
  // Removing a tip skips its closing tasks, so no note is left.
  Manager().RemoveTip();
  Settle();
  EXPECT_THAT(TakeNotes(), IsEmpty());
  // The presenter is a local variable, so the manager has to let go of it before the test returns.
  Manager().SetPresenter(nullptr);
}

TEST_F(Tips, ATipThatComesOfItselfWaitsForAChoiceUnderWayAndHoldsNothingBackMeanwhile) {
  Encounter.Engine().QueueTask(Make<SelectionTask>(std::vector{TargetIs<Coord>()}, TaskList{Note("picked")}));
  Settle();
  ASSERT_TRUE(Encounter.Selection().IsSelecting());
  Manager().Tip(TipMult, 1);
  Settle();
  EXPECT_FALSE(Manager().IsShowingTip());
  // Limits set by a waiting tip would block the very click that the choice needs, and neither
  // would ever end.
  EXPECT_EQ(Manager().InputLimits(), TipInputLimits{});

  Encounter.Selection().Select(Coord{0, 0});
  Settle();
  EXPECT_THAT(TakeNotes(), ElementsAre("picked"));
  EXPECT_TRUE(Manager().IsShowingTip());
  EXPECT_TRUE(Manager().InputLimits().IsTipBlockClick);
}

TEST_F(Tips, WaitingTipsEndWithTheirEncounter) {
  {
    // This controller dies at the end of the block with two tips still waiting. They must not open
    // later on the shared clock, nor count as played.
    EncounterController abandoned(Clock, Model());
    abandoned.Tips().Tip(TipHeart, 1);
    abandoned.Tips().Tip(TipGameOver, 1);
  }
  Manager().Tip(TipMult, 0);
  EXPECT_THAT(ReadAll(), ElementsAre(TipMult));
  EXPECT_FALSE(TipManager::HasPlayed(TipGameOver));
}

TEST_F(Tips, EndlessModeIsExplainedOverItsRewardsAfterTheTipThatIsUp) {
  Model().IsEndlessMode = true;
  Manager().Tip(TipExponent, 0);
  Run<LegendaryDraftPhaseTask>(true);
  // The tip already up holds back the phase as well as the next tip; closing it releases both.
  EXPECT_NE(Encounter.CurrentPhase(), Phase::LegendaryDraft);
  Manager().ClickTipBox();
  Settle();
  EXPECT_EQ(Encounter.CurrentPhase(), Phase::LegendaryDraft);
  // The phase has begun, but its task stays unfinished until the tips over the rewards are read.
  EXPECT_TRUE(Engine().IsBusy());
  EXPECT_THAT(ReadAll(), ElementsAre(TipEndless, TipPilot2));
  EXPECT_FALSE(Engine().IsBusy());
}

// Ends at once, for a tip that needs no screen set up before it.
Routine NothingToPrepare() { co_return; }

TEST_F(Tips, ATipOverAScreenGivesBackTheLimitsThatStoodBeforeIt) {
  Manager().BlockClicks();
  const TipInputLimits before = Manager().InputLimits();
  Encounter.Routines().Start(Manager().ShowTipAndWait(TipEndless, NothingToPrepare()));
  Settle();
  ASSERT_EQ(Manager().CurrentTip(), TipEndless);
  // This tip waits behind the first one. Its own closing clears the limits after the first has
  // restored them, so the end state is empty; in the second half no tip follows, and the restored
  // limits remain.
  Manager().Tip(TipHeart, 0);
  EXPECT_THAT(ReadAll(), ElementsAre(TipEndless, TipHeart));
  EXPECT_EQ(Manager().InputLimits(), TipInputLimits{}) << "The tip that followed had the last word";

  Manager().BlockClicks();
  Encounter.Routines().Start(Manager().ShowTipAndWait(TipEndless, NothingToPrepare()));
  EXPECT_THAT(ReadAll(), ElementsAre(TipEndless));
  EXPECT_EQ(Manager().InputLimits(), before);
}

class Tutorial : public EncounterFixture {
 protected:
  /// Closes every tip, the one-off ones too, until `last` is up.
  void ReadUpTo(TipName last) {
    // With None as the target, this reads on until no tip is up. A failed assertion leaves only
    // this helper, not the test that called it.
    for (Settle(); Encounter.Tips().CurrentTip() != last; Settle()) {
      ASSERT_TRUE(Encounter.Tips().IsShowingTip()) << "It stalls before " << NameOf(last);
      Encounter.Tips().ClickTipBox();
    }
  }
};

TEST_F(Tutorial, ItLeadsThroughTwoTurnsAndAPurchaseToFreePlay) {
  Encounter.Begin();
  ReadUpTo(Tip08);
  // Pressed during Tip08, the launch does nothing; the limits are lifted only with Tip09.
  Encounter.OnPressScoreButton();
  EXPECT_FALSE(Engine().IsBusy()) << "The launch is still locked";
  ReadUpTo(Tip09);
  EXPECT_EQ(Encounter.Tips().InputLimits(), TipInputLimits{});
  Encounter.OnPressScoreButton();

  ReadUpTo(Tip10);
  EXPECT_THAT(Encounter.Draft().GetShopArtifacts(), ElementsAre(ArtifactName::MeteorShower, ArtifactName::Pyramid));
  Encounter.Draft().OnContinuePressed();
  ReadUpTo(Tip15);
  // The test itself only continues and closes tips, so the purchase into slot 5 and the filled
  // cell at (1, 1) are the tutorial's doing.
  EXPECT_EQ(Model().GetArtifactPosition(ArtifactName::MeteorShower), 5);
  EXPECT_FALSE(Model().GridModel.IsCoordEmpty({1, 1}));
  ReadUpTo(None);
  Encounter.OnPressScoreButton();

  ReadUpTo(Tip17);
  // Completion is recorded after the last tip is closed, not when it appears.
  EXPECT_FALSE(DataManager::LoggerDataSO().IsTutorialComplete);
  ReadUpTo(None);
  EXPECT_TRUE(DataManager::LoggerDataSO().IsTutorialComplete);
  EXPECT_TRUE(DataManager::LoggerDataSO().AchievementsEarned.contains(AchievementName::CompleteTutorial));
  EXPECT_EQ(Encounter.Tips().InputLimits(), TipInputLimits{});
  EXPECT_EQ(Encounter.CurrentPhase(), Phase::Draft);
}

}  // namespace
}  // namespace Trovane
