/*
 * Covers what lies around a run: the boot sequence, the main menu with its popups, and a save that
 * fails. Settings and saved progress are written before the scene opens, and OpenMenu is the
 * shared way in. Shots that need more call a finished arrangement first and continue from the
 * state it leaves.
 */
#include <filesystem>

#include "base/Files.h"
#include "harness/Player.h"
#include "harness/StagedEncounter.h"
#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"
#include "rules/core/saves/SaveManager.h"
#include "rules/core/saves/SavePaths.h"
#include "screens/shell/BootupController.h"
#include "screens/shell/MainMenuController.h"
#include "screens/shell/TutorialGuideController.h"
#include "screenshots/Shots.h"

namespace Trovane {
namespace {

// The time runs from the opening of the scene, so the logo and title shots are one sequence
// stopped at different moments.
auto BootAfter(double seconds) {
  return [seconds](GameSession& game) {
    game.Open(SceneName::BootupScene);
    game.Advance(seconds);
  };
}

// Marks the language selector as already shown, so that the plain menu comes up. The
// "shell-language" shot opens the scene without this call. The returned menu lets callers go on; a
// Shot simply discards it.
MainMenuController& OpenMenu(GameSession& game) {
  DataManager::SettingsData().hasShownLanguageSelector = true;
  auto& menu = game.Open<MainMenuController>(SceneName::MainMenuScene);
  game.Advance(4.5);
  return menu;
}

void OpenMenuWithSavedRun(GameSession& game) {
  DataManager::LoggerDataSO().IsTutorialComplete = true;
  // The run must be stored before the menu opens, or the menu would have none to resume.
  DataManager::EncounterModels().Store(SavePoint::Continuous, EncounterModel(DataManager::PrepareNewRun()));
  OpenMenu(game);
}

/// A save in the middle of a run finds the disk full.
void FailToSave(GameSession& game) {
  OpenEncounter(game);
  const std::filesystem::path progress =
      SaveManager::GetSaveProfilePath(DataManager::SettingsData().SaveProfileIndex) / SaveManager::LoggerDataSaveName;
  // A symbolic link cannot be made in a folder that does not exist yet, so the profile's folder
  // comes first.
  std::filesystem::create_directories(progress.parent_path());
  // On Linux, writing to /dev/full fails as if the disk had no space left. The link takes the name
  // of the unfinished file, so the save's writing runs into it. The suffix goes onto a copy of the
  // path.
  std::filesystem::create_symlink("/dev/full", std::filesystem::path(progress) += UnfinishedFileSuffix);
  SaveManager::SaveGame();
  game.Errors.clear();  // The failure is the subject, not a blemish.
  game.Advance(0.5);
}

/// The news as it opens by itself, and with its lines brought in.
auto News(bool isRevealed) {
  return [isRevealed](GameSession& game) {
    DataManager::SettingsData().HasNewNews = true;
    MainMenuController& menu = OpenMenu(game);
    if (isRevealed) menu.OnClickRevealPopup();
    // This comes on top of the 4.5 seconds in OpenMenu: 7.5 in all with the lines revealed, 5
    // without.
    game.Advance(isRevealed ? 3 : 0.5);
  };
}

auto HowToPlay(int page) {
  return [page](GameSession& game) {
    MainMenuController& menu = OpenMenu(game);
    menu.OnHowToPlayPressed();
    // Pages count from zero, so the shot that ends in 4 passes 3.
    menu.TutorialGuide()->OnPressPageButton(page);
    game.Advance(1);
  };
}

const ShotList Shots{
    {"shell-logo-1", BootAfter(2)},
    {"shell-logo-2", BootAfter(5.3)},
    {"shell-logo-3", BootAfter(8.6)},
    {"shell-title", BootAfter(13.3)},
    {"shell-transition",
     [](GameSession& game) {
       BootAfter(13.3)(game);
       game.Find<BootupController>().OnPressAnything();
       game.Advance(0.3);
     }},
    {"shell-menu", OpenMenu},
    {"shell-save-failed", FailToSave},
    {"shell-menu-resume", OpenMenuWithSavedRun},
    {"shell-menu-keyboard",
     [](GameSession& game) {
       OpenMenuWithSavedRun(game);
       Player player(game, Hands::Keyboard);
       // A single Player makes all three presses, each moving on from where the last one left the
       // focus.
       for (int step = 0; step < 3; ++step) player.Press(SDL_SCANCODE_DOWN);
       game.Advance(0.5);
     }},
    {"shell-language",
     [](GameSession& game) {
       game.Open(SceneName::MainMenuScene);
       game.Advance(1);
     }},
    {"shell-news", News(false)},
    {"shell-news-revealed", News(true)},
    {"shell-confirm",
     [](GameSession& game) {
       OpenMenuWithSavedRun(game);
       MainMenuController::OnPressDeleteRun();
       game.Advance(1);
     }},
    {"shell-how-to-play-1", HowToPlay(0)},
    {"shell-how-to-play-2", HowToPlay(1)},
    {"shell-how-to-play-3", HowToPlay(2)},
    {"shell-how-to-play-4", HowToPlay(3)},
    {"shell-how-to-play-keyboard",
     [](GameSession& game) {
       HowToPlay(1)(game);
       Player(game, Hands::Keyboard).Press(SDL_SCANCODE_DOWN);
       game.Advance(0.5);
     }},
};

}  // namespace
}  // namespace Trovane
