#include "screens/shell/GameScenes.h"

#include "screens/library/CompendiumController.h"
#include "screens/library/StrategyGuideController.h"
#include "screens/presentation/EncounterScene.h"
#include "screens/runsetup/CharacterSelectionController.h"
#include "screens/shell/BootupController.h"
#include "screens/shell/ConfirmPromptController.h"
#include "screens/shell/CreditsController.h"
#include "screens/shell/MainMenuController.h"
#include "screens/shell/settings/SettingsSceneController.h"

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
  scenes[SceneName::ConfirmPromptSceneAdditive] = SceneOf<ConfirmPromptController>(true);
  scenes[SceneName::EncounterScene] = SceneOf<EncounterScene>();
  return scenes;
}

}  // namespace Trovane
