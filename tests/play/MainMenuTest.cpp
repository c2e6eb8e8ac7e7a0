/*
 * Plays the main menu and what opens over it: the language picker, the news, the confirm prompt
 * and the how-to-play guide. The scenes that the menu leads to are replaced by empty ones, so a
 * test only sees that they were reached. Saved state is prepared in DataManager before the menu
 * opens, and several tests restart the game to tell what was written to disk from what was only
 * held in memory. Input goes through one Player, and most steps are followed by a wait that lets a
 * scene change or a panel finish.
 */
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Files.h"
#include "harness/Player.h"
#include "rules/core/DataManager.h"
#include "rules/core/saves/SaveManager.h"
#include "rules/shell/MainMenu.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/ConfirmPromptController.h"
#include "screens/input/KeyPrompt.h"
#include "screens/shell/MainMenuController.h"
#include "screens/shell/TutorialGuideController.h"
#include "support/LogCapture.h"
#include "support/PlayFixture.h"
#include "support/SampleRun.h"

namespace Trovane {
namespace {

using enum SceneName;

/// The shell's own scenes, with empty ones wherever they lead.
SceneTable ShellScenes() {
  // Starts from the full table of the game's scenes and overwrites six entries. The scenes that
  // are not named here, such as the menu itself and the confirm prompt, keep their real content.
  SceneTable scenes = GameScenes();
  for (const SceneName scene : {EncounterScene, CharacterSelectionScene, CompendiumSceneAdditive, SettingsMenuScene,
                                CreditsScene, StrategyGuideSceneAdditive}) {
    scenes[scene] = SceneOf<Scene>();
  }
  return scenes;
}

class MenuPlayTest : public PlayFixture {
 protected:
  MenuPlayTest() : PlayFixture({.Scenes = ShellScenes()}) {}

  void OpenMenu() {
    DataManager::SettingsData().hasShownLanguageSelector = true;
    Open(MainMenuScene);
    Advance(0.5);
  }

  // The run is stored before the menu opens, which then offers to resume or to abandon it. The
  // finished tutorial matters as well: without it a start leads into the tutorial and not to the
  // commanders.
  void OpenMenuWithSavedRun() {
    DataManager::LoggerDataSO().IsTutorialComplete = true;
    DataManager::EncounterModels().Store(SavePoint::Continuous, SampleRun());
    OpenMenu();
  }

  // Waits a second after the press, so the scene or panel that it opens is there for the next
  // step. Tests that need to act during the change call Someone.Choose directly.
  void Choose(std::string_view key) {
    Someone.Choose(key);
    Advance(1);
  }

  Player Someone{*this};
};

class MenuDeviceTest : public MenuPlayTest, public testing::WithParamInterface<Hands> {
 protected:
  MenuDeviceTest() { Someone.Uses = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(, MenuDeviceTest, testing::ValuesIn(Members<Hands>().begin(), Members<Hands>().end()),
                         testing::PrintToStringParamName());

TEST_P(MenuDeviceTest, ANewcomerPicksALanguageOnceAndStartsTheTutorial) {
  Open(BootupScene);
  Advance(14);
  // Each device leaves the title in its own way. The default case sends a key together with a
  // controller button, so it serves the keyboard and the gamepad alike.
  switch (GetParam()) {
    case Hands::Mouse: Someone.Click({0, 0}); break;
    case Hands::Touch: Someone.Touch({0, 0}, {0, 0}); break;
    default: Someone.Press(SDL_SCANCODE_X, SDL_CONTROLLER_BUTTON_A);
  }
  ASSERT_TRUE(AdvanceToScene(MainMenuScene));
  EXPECT_FALSE(SceneLoader::IsSceneLoaded(BootupScene));
  // The language picker holds back the start button until a language has been confirmed.
  EXPECT_EQ(Player::TryFind("MenuStart"), nullptr);
  Choose("zh-Hans");
  Choose("MenuLanguageDone");
  EXPECT_NE(Player::TryFind("MenuStart"), nullptr);

  // After the restart the chosen language is still in use, and "MenuStart" can be pressed without
  // a picker coming first.
  Restart();
  EXPECT_EQ(LocalizationUtils::SelectedLocale().Code, "zh-Hans");
  Open(MainMenuScene);
  Choose("MenuStart");
  EXPECT_EQ(SceneLoader::GetActiveSceneName(), EncounterScene);
  EXPECT_EQ(RunChoice::Current().CurrentDifficulty, DifficultyName::Tutorial);
}

TEST_P(MenuDeviceTest, EveryButtonLeadsSomewhere) {
  const std::pair<std::string_view, SceneName> roads[] = {{"MenuResume", EncounterScene},
                                                          {"MenuCompendium", CompendiumSceneAdditive},
                                                          {"MenuStrategyGuide", StrategyGuideSceneAdditive},
                                                          {"MenuOptions", SettingsMenuScene},
                                                          {"MenuCredits", CreditsScene}};
  for (const auto& [button, scene] : roads) {
    // Each road starts from a freshly opened menu, since the one before it ended in another scene.
    OpenMenuWithSavedRun();
    Choose(button);
    EXPECT_EQ(SceneLoader::GetActiveSceneName(), scene) << button;
  }
  OpenMenu();
  EXPECT_EQ(Player::TryFind("MenuCommunity"), nullptr);
  Choose("Exit");
  EXPECT_TRUE(GetStage().IsQuitting());
}

TEST_P(MenuDeviceTest, ARunIsAbandonedOnlyOnAYes) {
  OpenMenuWithSavedRun();
  Choose("MenuAbandon");
  Choose("ConfirmNo");
  EXPECT_TRUE(DataManager::PlayerHasRunInProgress());
  Choose("MenuAbandon");
  Choose("ConfirmYes");
  EXPECT_FALSE(DataManager::PlayerHasRunInProgress());
  // With the run gone the menu offers a start again. As the tutorial is complete, it goes to the
  // choice of a commander.
  Choose("MenuStart");
  EXPECT_EQ(SceneLoader::GetActiveSceneName(), CharacterSelectionScene);
}

TEST_P(MenuDeviceTest, ReadingTheGuideToItsEndSkipsTheLessons) {
  OpenMenu();
  // The profile is a newcomer's. Three steps bring the guide to its last page, where the quick
  // start marks the tutorial as complete and goes straight into an encounter.
  for (const auto* button : {"MenuHowToPlay", "GuideNext", "GuideNext", "GuideNext", "GuideQuickStart"}) Choose(button);
  EXPECT_EQ(SceneLoader::GetActiveSceneName(), EncounterScene);
  EXPECT_TRUE(DataManager::LoggerDataSO().IsTutorialComplete);
}

// The menu key and a right click mean nothing where no scene gives them a meaning, and the guide is closed by its own
// button only.
TEST_F(MenuPlayTest, NeitherThePromptNorTheGuideHeedsTheMenuKeyOrARightClick) {
  std::vector<bool> answers;
  GetStage().Root().Start(
      ConfirmPromptController::OpenAndWait("AbandonRunConfirmPrompt", [&](bool isYes) { answers.push_back(isYes); }));
  Advance(0.5);
  Someone.Click({0, -400}, SDL_BUTTON_RIGHT);
  for (const SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_BACKSPACE}) {
    Someone.Press(key);
    Advance(0.5);
    // Escape is tried first and must leave the prompt open without an answer. Backspace then gives
    // exactly one, so the expected count goes from 0 to 1 within the loop.
    EXPECT_EQ(answers.size(), key == SDL_SCANCODE_BACKSPACE ? 1 : 0) << key;
  }

  OpenMenu();
  Choose("MenuHowToPlay");
  auto& menu = *dynamic_cast<MainMenuController*>(SceneLoader::GetActiveScene());
  ASSERT_NE(menu.TutorialGuide(), nullptr);
  EXPECT_EQ(menu.TutorialGuide()->Find<KeyPrompt>(), nullptr) << "No key acts on its buttons";
  Someone.Press(SDL_SCANCODE_ESCAPE);
  Someone.Press(SDL_SCANCODE_BACKSPACE);
  Someone.Click({0, -400}, SDL_BUTTON_RIGHT);
  Advance(0.5);
  EXPECT_NE(menu.TutorialGuide(), nullptr);
  Choose("GuideClose");
  EXPECT_EQ(menu.TutorialGuide(), nullptr);
}

// The names are what the settings have always stored, and the picker reads them row by row in this order.
TEST_F(MenuPlayTest, ThePickerOffersElevenLanguagesAndKeepsEachByItsStoredName) {
  const std::pair<std::string_view, std::string_view> languages[] = {
      {"en", "English (en)"},
      {"fr", "Francais (fr)"},
      {"zh-Hans", "Simplified Chinese (zh)"},
      {"ja", "Japanese (ja)"},
      {"ko", "Korean (ko)"},
      {"es", "Espagnol (es)"},
      {"es-419", "Espagnol (la)"},
      {"de", "German (de)"},
      {"pt-BR", "Portuguese (Brazil) (pt-BR)"},
      {"ru", "Russian (ru)"},
      {"zh-TW", "Chinese (Traditional) (zh-TW)"},
  };
  // A stored name that matches no language must fall back to English. The settings are saved and
  // loaded again so that the game meets the name at its start, and the second restart shows that
  // the picker wrote the replacement to disk by itself.
  DataManager::SettingsData().Language = "Klingon (tlh)";
  SaveManager::SaveGame();
  Restart();
  OpenMenu();
  Choose("Language");
  Restart();
  EXPECT_EQ(DataManager::SettingsData().Language, "English (en)") << "Opening the picker saves the language in use";

  OpenMenu();
  Choose("Language");
  std::optional<Vec2> previous;
  for (const auto& [code, name] : languages) {
    SCOPED_TRACE(code);
    const Vec2 at = Player::Find(code).WorldPosition();
    // Reading order, with y growing upwards: an entry lies either on a lower row or further right
    // on the same one. After an entry at (0, 100), both (200, 100) and (-200, 60) pass, while
    // (-200, 100) fails.
    if (previous) EXPECT_TRUE(at.y < previous->y - 1 || (std::abs(at.y - previous->y) < 1 && at.x > previous->x));
    previous = at;
    Choose(code);
    EXPECT_EQ(DataManager::SettingsData().Language, name);
    EXPECT_EQ(LocalizationUtils::SelectedLocale().Code, code);
  }
  // The loop ended on the last language of the list, so that is the one the next start must bring
  // back.
  Restart();
  EXPECT_EQ(LocalizationUtils::SelectedLocale().Name, "Chinese (Traditional) (zh-TW)");
}

TEST_F(MenuPlayTest, TheNewsOpensOnceAfterTheFirstPickerAndComesInLineByLine) {
  const auto isNewsOpen = [] { return Player::TryFind("NewsClose") != nullptr; };
  DataManager::SettingsData().HasNewNews = true;
  Open(MainMenuScene);
  Advance(0.5);
  EXPECT_FALSE(isNewsOpen()) << "The first launch asks for a language instead";
  Choose("MenuLanguageDone");
  ASSERT_TRUE(AdvanceToScene(MainMenuScene));
  Advance(0.5);
  ASSERT_TRUE(isNewsOpen());

  // With keys, freeze brings the lines in and any choice puts the news away.
  Someone.Uses = Hands::Keyboard;
  const int draws = SoundPlayer::TimesPlayed(SoundName::P_DrawCard);
  Someone.Press(SDL_SCANCODE_F);
  Advance(3);
  // Each of the four lines is heard once as it comes in, so the count rises by four.
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::P_DrawCard), draws + 4);
  EXPECT_EQ(Player::TryFind("NewsReveal"), nullptr);
  EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
  Someone.Press(SDL_SCANCODE_SPACE);
  Advance(0.5);
  EXPECT_FALSE(isNewsOpen());

  Open(MainMenuScene);
  Advance(0.5);
  EXPECT_FALSE(isNewsOpen()) << "Once a start of the game";
  // Clears the mark that holds the news back after its first showing. What keeps it away now can
  // only be the way in: this picker was opened from the menu and not by a first launch.
  MainMenu::News().hasShownPopup = false;
  Someone.Uses = Hands::Mouse;
  Choose("Language");
  Choose("MenuLanguageDone");
  ASSERT_TRUE(AdvanceToScene(MainMenuScene));
  Advance(0.5);
  EXPECT_FALSE(isNewsOpen()) << "Not after the picker that the globe opened";
  Choose("News");
  EXPECT_TRUE(isNewsOpen());
  Choose("NewsClose");
  EXPECT_FALSE(isNewsOpen());
}

TEST_F(MenuPlayTest, CancelAsksToAbandonButNotDuringATransition) {
  OpenMenuWithSavedRun();
  Someone.Press(SDL_SCANCODE_BACKSPACE);
  EXPECT_TRUE(SceneLoader::IsSceneLoaded(ConfirmPromptSceneAdditive));
  Advance(0.5);
  // Cancel also answers the prompt that it has just opened, which brings the menu back.
  Someone.Press(SDL_SCANCODE_BACKSPACE);
  ASSERT_TRUE(AdvanceToScene(MainMenuScene));

  // No time passes between the two presses, so the cancel falls into the scene change. It must
  // neither open the prompt nor stop the way to the encounter.
  Someone.Choose("MenuResume");
  Someone.Press(SDL_SCANCODE_BACKSPACE);
  EXPECT_FALSE(SceneLoader::IsSceneLoaded(ConfirmPromptSceneAdditive));
  EXPECT_TRUE(AdvanceToScene(EncounterScene));
}

TEST_F(MenuPlayTest, ASecondYesDoesNothing) {
  int count = 0;
  ConfirmPromptController::Ask("AbandonRunConfirmPrompt", [&] { ++count; });
  Advance(0.5);
  // The place is remembered before the first click, and no time passes before the second. That one
  // lands where the button was, whether or not it is still there.
  const Vec2 yes = Player::Find("ConfirmYes").WorldPosition();
  Someone.Click(yes);
  Someone.Click(yes);
  Advance(0.5);
  EXPECT_EQ(count, 1);
}

TEST_F(MenuPlayTest, APromptCanBeAwaited) {
  std::vector<bool> answers;
  for (const char* button : {"ConfirmYes", "ConfirmNo"}) {
    GetStage().Root().Start(
        ConfirmPromptController::OpenAndWait("AbandonRunConfirmPrompt", [&](bool isYes) { answers.push_back(isYes); }));
    Advance(0.5);
    Someone.Choose(button);
    Advance(0.5);
  }
  EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

TEST_F(MenuPlayTest, ShortcutsLeadOnlyWhereTheMenuOffersToGo) {
  OpenMenu();
  // Before the tutorial is complete the menu does not offer these two places, so their keys must
  // do nothing either.
  for (const SDL_Scancode key : {SDL_SCANCODE_G, SDL_SCANCODE_N}) {
    Someone.Press(key);
    Advance(0.5);
    EXPECT_EQ(SceneLoader::GetActiveSceneName(), MainMenuScene);
  }
  DataManager::LoggerDataSO().IsTutorialComplete = true;
  for (const auto [key, scene] :
       {std::pair(SDL_SCANCODE_G, CompendiumSceneAdditive), std::pair(SDL_SCANCODE_N, StrategyGuideSceneAdditive)}) {
    OpenMenu();
    Someone.Press(key);
    Advance(0.5);
    EXPECT_EQ(SceneLoader::GetActiveSceneName(), scene);
  }
}

TEST_F(MenuPlayTest, ResettingTheDataSavesAFreshProfileAndGoesToTheCommanders) {
  OpenMenuWithSavedRun();
  SaveManager::SaveGame();
  MainMenuController::ResetDataButton();
  EXPECT_TRUE(AdvanceToScene(CharacterSelectionScene));
  // Memory is set apart from the disk on purpose. Only a fresh profile in the save file can turn
  // the flag back to false when it is loaded, and the file written before the reset held true.
  DataManager::LoggerDataSO().IsTutorialComplete = true;
  SaveManager::LoadGame();
  EXPECT_FALSE(DataManager::LoggerDataSO().IsTutorialComplete);
}

TEST_F(MenuPlayTest, StartUpAppliesTheSavedSettingsAndSurvivesMalformedBindings) {
  // VSync must be on to begin with, or its absence after the restart would prove nothing.
  ASSERT_TRUE(GetStage().GetWindow().HasVSync());
  DataManager::SettingsData().VSYNC = false;
  DataManager::SettingsData().PauseInBackgroundToggle = true;
  SaveManager::SaveGame();
  SaveManager::SaveBindings("{\"bindings\": [");
  LogCapture logged;
  Restart();
  EXPECT_FALSE(GetStage().GetWindow().HasVSync());
  EXPECT_FALSE(GetStage().RunsInBackground);
  EXPECT_THAT(logged.Warnings, testing::Contains(testing::HasSubstr("key bindings")));
  // Kept aside once, so that it is neither warned of at every start nor written over by the next save of the options.
  const std::filesystem::path bindings = DataFolder() / "saves" / "bindings.json";
  // Adding to a path with += appends plain text without a separator, which gives
  // "bindings.json.damaged" beside the original name. The content must have been kept as it was.
  EXPECT_EQ(ReadFile(std::filesystem::path(bindings) += ".damaged"), "{\"bindings\": [");
  EXPECT_FALSE(std::filesystem::exists(bindings));
  logged.Warnings.clear();
  Restart();
  EXPECT_THAT(logged.Warnings, testing::Not(testing::Contains(testing::HasSubstr("key bindings"))));

  // The keys still work after the damaged bindings were put aside: space starts the game from the
  // menu.
  OpenMenu();
  Someone.Press(SDL_SCANCODE_SPACE);
  EXPECT_TRUE(AdvanceToScene(EncounterScene));
}

}  // namespace
}  // namespace Trovane
