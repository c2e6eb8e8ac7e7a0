#include "screens/common/SceneLoader.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <utility>

#include <SDL.h>

#include "base/Log.h"
#include "rules/core/DataManager.h"
#include "screens/common/GamePieces.h"
#include "screens/common/SoundPlayer.h"
#include "screens/common/TransitionController.h"
#include "services/Services.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

const std::string& CommunityLink() { return GamePieces::GetServices().Settings().CurrentCommunityLink(); }

}  // namespace

SceneLoader::SceneLoader(Stage& stage, SceneTable table) : _stage(stage), _table(std::move(table)) {}

const SceneEntry& SceneLoader::EntryOf(SceneName scene) const {
  const auto entry = _table.find(scene);
  if (entry == _table.end()) throw std::logic_error(fmt::format("{}is not part of the scene list!", scene));
  return entry->second;
}

void SceneLoader::LoadSceneWithTransition(SceneName scene) {
  SceneLoader& self = Instance();
  if (std::exchange(self._isTransitioning, true)) {
    // Logged, not thrown: a press that slips past a menu's own guard must not end the running change, nor the game.
    Log::Error("Scene loader is already transitioning");
    return;
  }
  self._stage.Root().Start(self.Transition(scene));
}

Routine SceneLoader::Transition(SceneName target) {
  TransitionController& curtain = _stage.Load<TransitionController>();
  SoundPlayer::PlaySound(SoundName::P_GenericTransitionEnter);
  co_await curtain.Cover();

  UnloadAllScenes();
  co_await NextFrame();  // The old scenes are freed, and an encounter has saved, before the new one reads anything.
  LoadOrRecover(target);

  co_await curtain.Uncover();
  curtain.Destroy();
  CheckForCombatScene();
  _isTransitioning = false;
  SoundPlayer::PlaySound(SoundName::P_GenericTransitionExit);
}

// The old scenes are gone by now, so a failure must not leave the player looking at nothing.
void SceneLoader::LoadOrRecover(SceneName target) {
  try {
    Load(target);
  } catch (const std::exception& error) {
    Log::Error("Cannot open {}: {}", target, error.what());
    if (target == SceneName::MainMenuScene) {
      _stage.Quit();
    } else {
      LoadOrRecover(SceneName::MainMenuScene);
    }
  }
}

Scene& SceneLoader::LoadSceneAdditive(SceneName scene) {
  // A scene is found by its name, so one copy is kept: an overlay opened again goes, wherever it stood, and comes on
  // top, afresh.
  if (IsSceneLoaded(scene)) UnloadScene(scene);
  return Instance().Load(scene);
}

Scene& SceneLoader::Load(SceneName scene) {
  Scene& root = EntryOf(scene).Build(_stage.Root());
  _loaded.push_back({scene, root});
  OnScenesChanged();
  return root;
}

void SceneLoader::UnloadScene(SceneName scene) {
  SceneLoader& self = Instance();
  self.EntryOf(scene);  // Throws for a scene that the game does not have, loaded or not.
  if (Scene* root = FindScene(scene)) {
    std::erase_if(self._loaded, [&](const LoadedScene& loaded) { return loaded.Name == scene; });
    root->Destroy();
    self.OnScenesChanged();
  }
  CheckForCombatScene();
}

void SceneLoader::UnloadCurrentScene() {
  if (const auto scene = GetActiveSceneName()) UnloadScene(*scene);
}

// The boot scene is one of ours too, and goes with the first transition: nothing needs it after the menu is up.
void SceneLoader::UnloadAllScenes() {
  for (const LoadedScene& loaded : std::exchange(Instance()._loaded, {})) loaded.Root->Destroy();
  Instance().OnScenesChanged();
}

Scene* SceneLoader::GetActiveScene() {
  const auto& loaded = Instance()._loaded;
  return loaded.empty() ? nullptr : loaded.back().Root.Get();
}

std::optional<SceneName> SceneLoader::GetActiveSceneName() {
  const auto& loaded = Instance()._loaded;
  return loaded.empty() ? std::nullopt : std::optional(loaded.back().Name);
}

std::vector<SceneName> SceneLoader::LoadedSceneNames() {
  std::vector<SceneName> names;
  for (const LoadedScene& loaded : Instance()._loaded) names.push_back(loaded.Name);
  return names;
}

Scene* SceneLoader::FindScene(SceneName scene) {
  const auto& loaded = Instance()._loaded;
  const auto found = std::ranges::find(loaded, scene, &LoadedScene::Name);
  return found != loaded.end() ? found->Root.Get() : nullptr;
}

void SceneLoader::OnScenesChanged() {
  bool isCovered = false;
  for (const auto& [name, root] : _loaded | std::views::reverse) {
    root->Alpha = isCovered ? 0 : 1;
    root->IsInteractive = root == GetActiveScene();
    isCovered = isCovered || !EntryOf(name).IsSeeThrough;
  }
  _scenesChanged.Emit();
}

void SceneLoader::CheckForCombatScene() {
  SoundPlayer::SetParameter("SceneType", GetActiveSceneName() == SceneName::EncounterScene ? "Combat" : "NonCombat");
}

void SceneLoader::ExitGame() {
  if (!DataManager::GetEnvironment().IsDevelopmentEditor) Instance()._stage.Quit();
}

bool SceneLoader::HasDiscordLink() { return !CommunityLink().empty(); }

void SceneLoader::OpenDiscordLink() {
  if (HasDiscordLink() && SDL_OpenURL(CommunityLink().c_str()) != 0) Log::Warning("Cannot open the community link");
}

}  // namespace Trovane
