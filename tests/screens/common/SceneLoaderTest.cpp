#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/Preferences.h"
#include "screens/common/SceneLoader.h"
#include "screens/common/SoundPlayer.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

using enum SceneName;
using testing::ElementsAre;

// Scenes are destroyed by the loader, so they record their lives here, outside themselves.
std::vector<std::string> Diary;

struct DiaryScene : Scene {
  DiaryScene() { Diary.emplace_back("opened"); }
  // Saving from the destructor shows whether the preferences are still usable when the scene
  // closes.
  ~DiaryScene() override { Diary.emplace_back(Game::GetPreferences().Save() ? "closed" : "failed to save"); }
};

struct BrokenScene : Scene {
  BrokenScene() { throw std::runtime_error("no such table"); }
};

class SceneLoaderTest : public PlayFixture {
 protected:
  // TestEncounterScene is left out of the table, and later tests rely on it being unknown.
  SceneLoaderTest()
      : PlayFixture({.Scenes = {{MainMenuScene, SceneOf<Scene>()},
                                {EncounterScene, SceneOf<DiaryScene>()},
                                {CreditsScene, SceneOf<BrokenScene>()},
                                {SettingsMenuScene, SceneOf<Scene>()},
                                {ConfirmPromptSceneAdditive, SceneOf<Scene>(true)}}}) {
    // The diary is global and would otherwise still hold the entries of the test before.
    Diary.clear();
  }
};

TEST_F(SceneLoaderTest, ATransitionClosesEverythingBeforeItOpensItsTargetAndRefusesOtherRequests) {
  Open(EncounterScene);
  OpenOverlay(SettingsMenuScene);
  SceneLoader::LoadSceneWithTransition(EncounterScene);
  // The first transition is still running, so this request is refused with an error and the first
  // target stands.
  SceneLoader::LoadSceneWithTransition(MainMenuScene);
  EXPECT_THAT(std::exchange(Errors, {}), ElementsAre("Scene loader is already transitioning"));
  ASSERT_TRUE(AdvanceToScene(EncounterScene, 1));
  // "closed" comes before the second "opened": the old encounter is gone before its successor is
  // built, even though both are the same scene.
  EXPECT_THAT(Diary, ElementsAre("opened", "closed", "opened"));
  EXPECT_EQ(GetStage().Scenes().size(), 1U);
  EXPECT_THROW(SceneLoader::UnloadScene(TestEncounterScene), std::logic_error);
}

// An overlay that opens over a fight, such as a prompt, leaves the fight's music as it is.
TEST_F(SceneLoaderTest, TheMusicFollowsTheSceneAfterEachTransitionAndEachUnload) {
  const auto combat = [] { return SoundPlayer::GetParameter("SceneType") == 1; };
  SceneLoader::LoadSceneWithTransition(EncounterScene);
  ASSERT_TRUE(AdvanceToScene(EncounterScene));
  EXPECT_TRUE(combat());

  OpenOverlay(ConfirmPromptSceneAdditive);
  EXPECT_TRUE(combat());
  SceneLoader::UnloadScene(ConfirmPromptSceneAdditive);
  EXPECT_TRUE(combat());

  SceneLoader::LoadSceneWithTransition(MainMenuScene);
  Advance(2);
  EXPECT_FALSE(combat());
}

TEST_F(SceneLoaderTest, OverlaysHideWhatTheyCoverAndGiveItBack) {
  const Scene& menu = Open(MainMenuScene);
  const Scene& settings = OpenOverlay(SettingsMenuScene);
  OpenOverlay(ConfirmPromptSceneAdditive);
  // Opening the prompt a second time adds nothing, so three scenes remain: menu, settings and
  // prompt.
  OpenOverlay(ConfirmPromptSceneAdditive);
  EXPECT_EQ(GetStage().Scenes().size(), 3U);
  EXPECT_EQ(menu.Alpha, 0);
  // The prompt is registered as additive, so the settings under it stay visible but take no input,
  // while the settings hid the menu entirely.
  EXPECT_EQ(settings.Alpha, 1);
  EXPECT_FALSE(settings.IsInteractive);

  SceneLoader::UnloadCurrentScene();
  SceneLoader::UnloadCurrentScene();
  EXPECT_EQ(SceneLoader::GetActiveScene(), &menu);
  EXPECT_TRUE(menu.Alpha == 1 && menu.IsInteractive);
}

TEST_F(SceneLoaderTest, ASceneThatCannotOpenIsReportedAndTheMenuTakesItsPlace) {
  // The first scene throws while it is built and the second is not registered; both have to end at
  // the menu.
  for (const SceneName scene : {CreditsScene, TestEncounterScene}) {
    SceneLoader::LoadSceneWithTransition(scene);
    EXPECT_TRUE(AdvanceToScene(MainMenuScene));
  }
  EXPECT_THAT(std::exchange(Errors, {}),
              ElementsAre("Cannot open CreditsScene: no such table",
                          "Cannot open TestEncounterScene: TestEncounterSceneis not part of the scene list!"));
}

TEST_F(SceneLoaderTest, QuittingClosesTheScenesWhileTheyCanStillSave) {
  Open(EncounterScene);
  SceneLoader::LoadSceneWithTransition(EncounterScene);
  // The restart comes in the middle of a transition. The open scene is closed while it can still
  // save, and the target is never opened.
  Restart();
  EXPECT_THAT(Diary, ElementsAre("opened", "closed"));
}

}  // namespace
}  // namespace Trovane
