#pragma once

#include "screens/common/SceneLoader.h"

namespace Trovane {

/// Every scene of the game, by its name.
SceneTable GameScenes();

/// The entry of a scene that is built without arguments.
template <std::derived_from<Scene> T>
SceneEntry SceneOf(bool isSeeThrough = false) {
  return {[](Node& parent) -> Scene& { return parent.Add<T>(); }, isSeeThrough};
}

}  // namespace Trovane
