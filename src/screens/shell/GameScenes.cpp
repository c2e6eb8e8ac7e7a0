#include "screens/shell/GameScenes.h"

#include "screens/presentation/EncounterScene.h"
#include "screens/shell/BootupController.h"
#include "screens/shell/ConfirmPromptController.h"
#include "screens/shell/MainMenuController.h"

namespace Trovane {

SceneTable GameScenes() {
  SceneTable scenes;
  scenes[SceneName::BootupScene] = SceneOf<BootupController>();
  scenes[SceneName::MainMenuScene] = SceneOf<MainMenuController>();
  scenes[SceneName::ConfirmPromptSceneAdditive] = SceneOf<ConfirmPromptController>(true);
  scenes[SceneName::EncounterScene] = SceneOf<EncounterScene>();
  return scenes;
}

}  // namespace Trovane
