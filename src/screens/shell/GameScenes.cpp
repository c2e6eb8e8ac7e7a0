/*
 * Fills the table that says what to build for each scene name. An entry from SceneOf holds a
 * function that adds the controller to a parent node, so no scene is constructed while the table
 * is filled; that happens when the entry's function is called.
 */
#include "screens/shell/GameScenes.h"

#include "screens/encounter/EncounterScene.h"
#include "screens/input/ConfirmPromptController.h"
#include "screens/library/CompendiumController.h"
#include "screens/library/StrategyGuideController.h"
#include "screens/runsetup/CharacterSelectionController.h"
#include "screens/shell/BootupController.h"
#include "screens/shell/CreditsController.h"
#include "screens/shell/MainMenuController.h"
#include "screens/shell/settings/SettingsSceneController.h"
#include "screens/tools/ConsoleWindow.h"
#include "screens/tools/UserReportForm.h"

namespace Trovane {

SceneTable GameScenes() {
  SceneTable scenes;
  scenes[SceneName::BootupScene] = SceneOf<BootupController>();
  scenes[SceneName::MainMenuScene] = SceneOf<MainMenuController>();
  scenes[SceneName::CharacterSelectionScene] = SceneOf<CharacterSelectionController>();
  scenes[SceneName::CompendiumSceneAdditive] = SceneOf<CompendiumController>();
  scenes[SceneName::StrategyGuideSceneAdditive] = SceneOf<StrategyGuideController>();
  scenes[SceneName::SettingsMenuScene] = SceneOf<SettingsSceneController>();
  scenes[SceneName::CreditsScene] = SceneOf<CreditsController>();
  // The argument marks the entry as see-through. The prompt, the report form and the console set
  // it, while the compendium and the strategy guide keep the default of false although their names
  // end in Additive too.
  scenes[SceneName::ConfirmPromptSceneAdditive] = SceneOf<ConfirmPromptController>(true);
  scenes[SceneName::EncounterScene] = SceneOf<EncounterScene>();
  scenes[SceneName::UserReportSceneAdditive] = SceneOf<UserReportForm>(true);
  scenes[SceneName::DebugConsoleSceneAdditive] = SceneOf<ConsoleWindow>(true);
  return scenes;
}

}  // namespace Trovane
