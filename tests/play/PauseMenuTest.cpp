/*
 * Plays the pause menu with simulated input on a staged encounter, from opening it to resuming,
 * restarting, leaving or abandoning the run. The fixture's helpers send one input and then let
 * time pass, because the menu ignores input while it is still opening. Tests that probe that
 * moment, or a scene change, call the player directly instead. Outcomes are read from the scene,
 * from the figures on the board's tiles and from DataManager, in two tests after Restart(), so
 * that what is checked has to have been saved.
 */
#include <string>
#include <vector>

#include "harness/Player.h"
#include "harness/StagedEncounter.h"
#include "rules/core/DataManager.h"
#include "rules/panels/DicePanel.h"
#include "rules/panels/DraftPanel.h"
#include "screens/encounter/pause/DetailsOverlay.h"
#include "screens/library/StrategyGuideController.h"
#include "screens/presentation/Tooltip.h"
#include "screens/presentation/board/GridView.h"
#include "screens/presentation/board/TileView.h"
#include "stage/Label.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;

class PauseMenuTest : public PlayFixture {
 protected:
  // Pointer devices pick the button on screen, while keyboard and gamepad press Escape or Start.
  // The wait of 0.6 outlasts the opening, so the caller can use the menu at once.
  void Pause() {
    const bool hasPointer = Someone.Uses == Hands::Mouse || Someone.Uses == Hands::Touch;
    hasPointer ? Someone.Choose("Pause") : Someone.Press(SDL_SCANCODE_ESCAPE, SDL_CONTROLLER_BUTTON_START);
    Advance(0.6);
  }

  void Choose(std::string_view key) {
    Someone.Choose(key);
    Advance(0.6);
  }

  // Goes by the name of a label's parent node, "Detail", and skips blank labels. An empty result
  // therefore means that no tile shows a figure, whether or not the labels exist.
  std::vector<std::string> FiguresOnTiles() {
    std::vector<std::string> figures;
    for (const Label* label : Find<GridView>().FindAll<Label>()) {
      if (label->Parent()->Name == "Detail" && !label->Text().empty()) figures.push_back(label->Text());
    }
    return figures;
  }

  Player Someone{*this};
};

class PauseDeviceTest : public PauseMenuTest, public testing::WithParamInterface<Hands> {
 protected:
  PauseDeviceTest() { Someone.Uses = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(, PauseDeviceTest, testing::ValuesIn(Members<Hands>().begin(), Members<Hands>().end()),
                         testing::PrintToStringParamName());

TEST_P(PauseDeviceTest, ThePlayerSetsTheSpeedPagesTheDetailsResumesAndLeaves) {
  EncounterScene& scene = OpenEncounter(*this);
  Pause();
  ASSERT_TRUE(scene.IsPaused());
  EXPECT_EQ(Player::TryFind("LaunchButton"), nullptr);
  Choose("Speed2");
  Choose("PreviousDetail");
  EXPECT_THAT(FiguresOnTiles(), testing::Not(IsEmpty()));
  EXPECT_THAT(FindBlemishes(), IsEmpty());

  Choose("MenuStrategyGuide");
  EXPECT_EQ(SceneLoader::GetActiveSceneName(), SceneName::StrategyGuideSceneAdditive);
  // The guide lies over the encounter as an additive scene, so going back must uncover the same
  // encounter; the scene reference taken at the start is used again below.
  Someone.Press(SDL_SCANCODE_ESCAPE, SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(AdvanceToScene(SceneName::EncounterScene));
  Advance(0.2);

  Choose("PauseResume");
  EXPECT_FALSE(scene.IsPaused());
  EXPECT_THAT(FiguresOnTiles(), IsEmpty());

  Pause();
  Choose("PauseExit");
  ASSERT_TRUE(AdvanceToScene(SceneName::MainMenuScene));
  // After leaving through the menu, the run and the speed of 2 must come back from the save.
  Restart();
  EXPECT_TRUE(DataManager::PlayerHasRunInProgress());
  EXPECT_EQ(DataManager::LoggerDataSO().GameSpeed, 2);
}

TEST_F(PauseMenuTest, ATooltipOverAnOverlayTakesThePlaceOfTheOneBeneath) {
  EncounterScene& scene = OpenEncounter(*this);
  Pause();
  Choose("MenuStrategyGuide");
  auto& guide = Find<StrategyGuideController>();
  TileView& tile = Find<GridView>().GetTileView(scene.Encounter().Model().GridModel.GetEntityCoord(
      scene.Encounter().Model().GridModel.GetAllEntities().front(), false));
  tile.ShowTooltip();
  ASSERT_EQ(SceneController::TooltipOwner(), &tile);
  // A handle can still be asked about its node after the node is gone, which the last check relies
  // on: it accepts an empty handle or a destroyed node.
  const Handle<Node> beneath = SceneController::CurrentlyShowingTooltip();

  auto& item = guide.Add<AViewItem>();
  item.Sized({100, 100});
  item.Tooltip = Tooltip::ForKey("Hearts");
  item.ShowTooltip();
  Step();
  EXPECT_EQ(SceneController::TooltipOwner(), &item);
  EXPECT_TRUE(!beneath || beneath->IsDestroyed());
}

TEST_F(PauseMenuTest, KeysCycleSpeedAndDetailsAndLeaveTheRunAlone) {
  EncounterScene& scene = OpenEncounter(*this);
  DataManager::LoggerDataSO().GameSpeed = 3;
  Someone.Press(SDL_SCANCODE_ESCAPE);
  Someone.Press(SDL_SCANCODE_ESCAPE);  // Too soon: it is still opening.
  Advance(0.6);
  // Together these keys must bring the speed from 3 to 0. Return launches the turn on a running
  // board, so the phase staying at Player shows that the menu kept the key from the encounter.
  for (const SDL_Scancode key : {SDL_SCANCODE_TAB, SDL_SCANCODE_Q, SDL_SCANCODE_Q, SDL_SCANCODE_RETURN})
    Someone.Press(key);
  Advance(1);
  EXPECT_TRUE(scene.IsPaused());
  EXPECT_EQ(DataManager::LoggerDataSO().GameSpeed, 0);
  EXPECT_EQ(Find<DetailsOverlay>().CurrentDetailType(), DetailType::TriggeredLastTurn);
  EXPECT_EQ(scene.Encounter().CurrentPhase(), Phase::Player);
}

// The menu takes the right click, opening or open: it resumes, and the budges under it stay.
TEST_F(PauseMenuTest, ARightClickOverTheMenuResumesAndLeavesTheBudges) {
  EncounterScene& scene = OpenEncounter(*this, {.Values = {{EncounterValue::BudgeToken, 3}}});
  Dice& die = scene.Encounter().Tray().GetDiceAtIndex(0);
  // A die that cannot go up is budged down, so the test does not hang on what was rolled.
  ASSERT_TRUE(die.CanBudgeUp() ? die.BudgeUp() : die.BudgeDown());
  AdvanceToPhase(*this, Phase::Player);
  // Not the Pause() helper, whose wait would let the opening finish before the first right click.
  Someone.Choose("Pause");
  Someone.Click({0, 350}, SDL_BUTTON_RIGHT);  // Still opening.
  Advance(0.6);
  EXPECT_TRUE(scene.IsPaused());
  Someone.Click({0, 350}, SDL_BUTTON_RIGHT);
  EXPECT_FALSE(scene.IsPaused());
  EXPECT_TRUE(scene.Encounter().CanUndoBudge());
}

TEST_F(PauseMenuTest, DetailsOnTheRunningBoardFollowTheScoring) {
  EncounterScene& scene = OpenEncounter(*this);
  Someone.Press(SDL_SCANCODE_TAB);
  EXPECT_THAT(FiguresOnTiles(), IsEmpty());
  // No scoring has happened yet, so 77 is planted as last turn's gain and the overlay is told to
  // read it. The real turn launched below must then replace it on the tiles.
  for (const EntityID invader : scene.Encounter().Model().GridModel.GetAllEntities()) {
    scene.Encounter().Model().GetEntity(invader).AttackGainedLastTurn = 77;
  }
  scene.Encounter().Show.Hud->UpdateDetails();
  EXPECT_THAT(FiguresOnTiles(), Contains(EndsWith(" 77")));

  Someone.Press(SDL_SCANCODE_RETURN);
  AdvanceToPhase(*this, Phase::Draft);
  EXPECT_THAT(FiguresOnTiles(), testing::Not(Contains(EndsWith(" 77"))));
  Someone.Press(SDL_SCANCODE_TAB);
  EXPECT_FALSE(Find<DetailsOverlay>().IsDetailsVisible());
}

TEST_F(PauseMenuTest, RestartingUndoesTheTurnExceptInTheTutorial) {
  OpenEncounter(*this);
  Someone.Press(SDL_SCANCODE_RETURN);
  AdvanceToPhase(*this, Phase::Draft);
  Pause();
  // The flag alone decides between the two attempts: the same button must do nothing during the
  // tutorial and reload the encounter after it.
  DataManager::LoggerDataSO().IsTutorialComplete = false;
  Someone.Choose("RestartTurn");
  EXPECT_FALSE(SceneLoader::IsTransitioning());

  DataManager::LoggerDataSO().IsTutorialComplete = true;
  Someone.Choose("RestartTurn");
  ASSERT_TRUE(AdvanceToScene(SceneName::EncounterScene));
  AdvanceToPhase(*this, Phase::Player);
  // Looks the scene up anew, because the restart has loaded EncounterScene again.
  EXPECT_FALSE(Find<EncounterScene>().IsPaused());
}

TEST_F(PauseMenuTest, AnAbandonedRunIsBookedAndStaysGoneThoughItWasStillPlaying) {
  OpenEncounter(*this);
  // Starts from a streak of 4, so that the 0 expected at the end can only come from booking the
  // run as lost.
  DataManager::LoggerDataSO().WinStreak = 4;
  Someone.Press(SDL_SCANCODE_RETURN);
  AdvanceToPhase(*this, Phase::Draft);
  Pause();
  Choose("MenuAbandon");
  Choose("ConfirmNo");
  EXPECT_TRUE(DataManager::PlayerHasRunInProgress());

  Choose("MenuAbandon");
  Find<EncounterScene>().Encounter().Draft().OnContinuePressed();  // The next turn's save point is on its way.
  Someone.Choose("ConfirmYes");
  ASSERT_TRUE(AdvanceToScene(SceneName::CharacterSelectionScene));
  Restart();
  EXPECT_FALSE(DataManager::PlayerHasRunInProgress());
  EXPECT_EQ(DataManager::LoggerDataSO().WinStreak, 0);
  EXPECT_EQ(DataManager::LoggerDataSO().RunsPlayed, 1);
}

}  // namespace
}  // namespace Trovane
