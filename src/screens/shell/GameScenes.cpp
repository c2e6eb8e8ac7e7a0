#include "screens/shell/GameScenes.h"

namespace Trovane {

SceneTable GameScenes() {
  SceneTable scenes;
  scenes[SceneName::MainMenuScene] = SceneOf<Scene>();
  return scenes;
}

}  // namespace Trovane
