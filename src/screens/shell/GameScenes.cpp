#include "screens/shell/GameScenes.h"

#include "screens/shell/BootupController.h"

namespace Trovane {

SceneTable GameScenes() {
  SceneTable scenes;
  scenes[SceneName::BootupScene] = SceneOf<BootupController>();
  scenes[SceneName::MainMenuScene] = SceneOf<Scene>();
  return scenes;
}

}  // namespace Trovane
