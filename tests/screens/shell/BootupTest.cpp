/*
 * Opens the game's own title scene in a test world and moves its clock by hand, to check which key
 * presses and clicks start the change to the main menu. The fixture registers the scenes the tests
 * go through, with a bare one in place of the main menu, and both tests then play one person at
 * keyboard and mouse.
 */
#include "harness/Player.h"
#include "screens/common/SceneLoader.h"
#include "screens/shell/GameScenes.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

using enum SceneName;

class BootupTest : public PlayFixture {
 protected:
  BootupTest()
      : PlayFixture({.Scenes = {{BootupScene, GameScenes().at(BootupScene)},
                                {MainMenuScene, SceneOf<Scene>()},
                                {UserReportSceneAdditive, GameScenes().at(UserReportSceneAdditive)}}}) {}

  Player Someone{*this};
};

// The logos, one after another, take 11 s from the start.
TEST_F(BootupTest, TheLogosCannotBeSkippedAndOnlyTheFirstPressOnTheTitleCounts) {
  Open(BootupScene);
  for (const double seconds : {0.5, 3.0, 7.0}) {
    Advance(seconds);
    Someone.Press(SDL_SCANCODE_SPACE);
  }
  // The waits come to 10.5 s, so this makes 10.9 s, just short of the end of the logos.
  Advance(0.4);
  EXPECT_EQ(SceneLoader::GetActiveSceneName(), BootupScene);
  EXPECT_FALSE(SceneLoader::IsTransitioning());

  // At 11.1 s the title takes input. The click starts the change, and the key press after it must
  // not disturb that.
  Advance(0.2);
  Someone.Click({0, 0});
  Someone.Press(SDL_SCANCODE_SPACE);
  EXPECT_TRUE(SceneLoader::IsTransitioning());
  ASSERT_TRUE(AdvanceToScene(MainMenuScene));
  EXPECT_FALSE(SceneLoader::IsSceneLoaded(BootupScene));
}

// The keys that open, fill in and close the bug-report form are the form's, not the title's.
TEST_F(BootupTest, TheTitleLeavesThePressesOfAFormOverItAlone) {
  Open(BootupScene);
  Advance(11.6);
  Someone.Press(SDL_SCANCODE_F2);
  ASSERT_TRUE(SceneLoader::IsSceneLoaded(UserReportSceneAdditive));
  Someone.Press(SDL_SCANCODE_SPACE);
  Someone.Click({0, 0});
  Someone.Press(SDL_SCANCODE_F2);
  ASSERT_FALSE(SceneLoader::IsSceneLoaded(UserReportSceneAdditive));
  EXPECT_FALSE(SceneLoader::IsTransitioning());

  Someone.Press(SDL_SCANCODE_SPACE);
  EXPECT_TRUE(SceneLoader::IsTransitioning());
}

}  // namespace
}  // namespace Trovane
