#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "base/Routine.h"
#include "base/Signal.h"
#include "screens/common/Ambient.h"
#include "screens/common/SceneName.h"
#include "stage/Handle.h"
#include "stage/Scene.h"

namespace Trovane {

/// How a scene is built, and what it does to those below it.
struct SceneEntry {
  std::function<Scene&(Node& parent)> Build;
  /// The scenes below stay in sight, as under a dialogue box. Otherwise they are not drawn: the backdrop is. Our
  /// overlays are whole screens of their own, so the moving board or menu beneath would only show through their gaps.
  bool IsSeeThrough = false;
};

using SceneTable = std::map<SceneName, SceneEntry>;

/// Every change of scene goes through here: behind a curtain for a full change, or as an overlay on what is open.
/// A scene counts as loaded from the end of its constructor until it is unloaded; it is freed at the end of that frame.
/// Scenes are built in the process, whole and at once, so there is no load without activation or in replacing mode,
/// no flag to wait on for a load or an unload to end, no release of assets, no camera that outlives them (every scene
/// draws on the stage's one view) and no tween pool to size. The curtain is drawn by the loader itself, outside the
/// list of scenes.
class SceneLoader : public Ambient<SceneLoader> {
 public:
  SceneLoader(Stage& stage, SceneTable table);

  /// Closes every scene and opens this one. A request during a transition is logged as an error and changes nothing.
  static void LoadSceneWithTransition(SceneName scene);
  /// Opens an overlay, afresh if it is open already. Throws if the scene cannot be built.
  static Scene& LoadSceneAdditive(SceneName scene);
  /// Throws if the scene is not in the table.
  static void UnloadScene(SceneName scene);
  static void UnloadCurrentScene();
  static void UnloadAllScenes();

  static bool IsTransitioning() { return Instance()._isTransitioning; }
  /// The scene that was loaded last and is still open, which alone takes input. There is none between two scenes, as
  /// the curtain is no scene of the list: so the answer may be empty. Every loaded scene has one of our names.
  static Scene* GetActiveScene();
  static std::optional<SceneName> GetActiveSceneName();
  static Scene* FindScene(SceneName scene);
  static bool IsSceneLoaded(SceneName scene) { return FindScene(scene) != nullptr; }
  /// The loaded scenes, bottom first.
  static std::vector<SceneName> LoadedSceneNames();
  /// The music knows a fight from a menu. It follows each unload, and the end of each transition, but not an overlay
  /// that opens: one over an encounter keeps its music.
  static void CheckForCombatScene();
  /// Raised after a scene has been loaded or unloaded.
  static Signal<>& ScenesChanged() { return Instance()._scenesChanged; }

  /// Does nothing under `--dev`.
  static void ExitGame();
  /// Whether a community link is set for the selected language. Without one, its buttons are hidden.
  static bool HasDiscordLink();
  static void OpenDiscordLink();

 private:
  struct LoadedScene {
    SceneName Name;
    Handle<Scene> Root;
  };

  const SceneEntry& EntryOf(SceneName scene) const;
  Scene& Load(SceneName scene);
  Routine Transition(SceneName target);
  void LoadOrRecover(SceneName target);
  void OnScenesChanged();

  Stage& _stage;
  SceneTable _table;
  std::vector<LoadedScene> _loaded;
  bool _isTransitioning = false;
  Signal<> _scenesChanged;
};

}  // namespace Trovane
