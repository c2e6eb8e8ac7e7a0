/*
 * Plays a newcomer's whole way in one test, once for each device: start-up, language, a tutorial
 * that is lost, the choice of a commander, a restart and the resumed run. The helpers wait for a
 * screen, act on it and then insist that the expected scene is reached, so each step relies on the
 * one before. The tutorial is played by a Playthrough that this test tells what to do, move by
 * move.
 */
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/Preferences.h"
#include "harness/Playthrough.h"
#include "harness/StagedEncounter.h"
#include "rules/core/DataManager.h"
#include "rules/panels/Panels.h"
#include "services/attribution/MobileAnalytics.h"
#include "support/LogCapture.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

class NewcomerTest : public PlayFixture, public testing::WithParamInterface<Hands> {
 protected:
  // The wait comes before the press, to let the screen settle first. A scene that is not reached
  // ends only this helper, and the test goes on to its next step.
  void Choose(std::string_view nameOrKey, SceneName leadsTo) {
    Advance(1.5);
    Player(*this, GetParam()).Choose(nameOrKey);
    ASSERT_TRUE(AdvanceToScene(leadsTo)) << nameOrKey;
  }

  void BootToMenu() {
    Open(SceneName::BootupScene);
    Advance(13);
    Player player(*this, GetParam());
    GetParam() == Hands::Touch   ? player.Touch({0, 0}, {0, 0})
    : GetParam() == Hands::Mouse ? player.Click({0, 0})
                                 : player.Press(SDL_SCANCODE_SPACE, SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(AdvanceToScene(SceneName::MainMenuScene));
  }

  // Reads the dice in the order of the tray once the player may act. The list serves as a
  // fingerprint of the roll, to be compared before and after the restart.
  std::vector<int> RolledFaces() {
    AdvanceToPhase(*this, Phase::Player);
    std::vector<int> faces;
    for (const Dice* die : Find<EncounterScene>().Encounter().Tray().GetActiveDices()) faces.push_back(die->Value());
    return faces;
  }
};

TEST_P(NewcomerTest, LearnsLosesChoosesACommanderQuitsAndContinues) {
  using enum SceneName;
  const LogCapture log;
  BootToMenu();
  Choose("MenuLanguageDone", MainMenuScene);
  Choose("MenuStart", EncounterScene);

  // Whoever launches blindly and buys nothing sees every tip of the tutorial, and then loses.
  Playthrough tutorial(*this, GetParam(), 1, false);
  // The condition first lets the game settle and only then looks at the scene. It is held by a
  // Handle and tested before use, because the encounter may be gone by then.
  for (const Handle scene(Find<Trovane::EncounterScene>());
       tutorial.Settle(), scene && !scene->Encounter().EncounterEnded;) {
    const EncounterController& encounter = scene->Encounter();
    const MoveKind wayOn = encounter.IsPlayerPhase()                  ? MoveKind::Launch
                           : encounter.CurrentPhase() == Phase::Draft ? MoveKind::LeaveShop
                                                                      : MoveKind::LeaveResult;
    // An open tip goes first whatever the phase. Otherwise the move follows from the phase:
    // launch, leave the shop, or leave the result.
    tutorial.Perform({encounter.Tips().IsShowingTip() ? MoveKind::CloseTip : wayOn});
  }
  ASSERT_TRUE(AdvanceToScene(CharacterSelectionScene));
  EXPECT_THAT(DataManager::LoggerDataSO().TipsPlayed,
              testing::IsSupersetOf({TipName::Tip17, TipName::TipHeart, TipName::TipGameOver}));
  EXPECT_EQ(DataManager::LoggerDataSO().RunsPlayed, 1);
  // The tutorial's moments reach the analytics and the game service, whatever the player holds.
  EXPECT_THAT(Game::GetPreferences().GetString(MobileAnalytics::StateKey),
              testing::HasSubstr(R"("Milestones":["tutorial_welcome","tutorial_launch_1","tutorial_launch_2",)"
                                 R"("tutorial_act1_1_complete","tutorial_fail"])"));
  EXPECT_THAT(log.Infos, testing::Contains("PlatformManager: Earning achievement CompleteTutorial"));

  for (const char* button : {"CompleteMission", "SetupDone", "Kraken"}) Choose(button, CharacterSelectionScene);
  Choose("SetupStart", EncounterScene);
  const std::vector<int> faces = RolledFaces();

  // Nothing is saved by hand before this restart. The resumed run must come from what the game
  // stored by itself, with the same commander and the same faces on the dice.
  Restart();
  BootToMenu();
  Choose("MenuResume", EncounterScene);
  EXPECT_EQ(RolledFaces(), faces);
  EXPECT_EQ(Find<Trovane::EncounterScene>().Encounter().Model().Choice.CurrentCommander, CommanderName::Kraken);
}

INSTANTIATE_TEST_SUITE_P(, NewcomerTest, testing::ValuesIn(Members<Hands>()), testing::PrintToStringParamName());

}  // namespace

}  // namespace Trovane
