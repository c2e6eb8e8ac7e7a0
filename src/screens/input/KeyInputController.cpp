#include "screens/input/KeyInputController.h"

#include "rules/core/DataManager.h"
#include "rules/core/SavedRuns.h"
#include "screens/common/SceneLoader.h"
#include "screens/input/InputHandler.h"

namespace Trovane {

void KeyInputController::OnClick() {
  if (Hub().Focus() == nullptr) Hub().ResetHover();
  Hub().ClickViewItems(Hub().CurrentHoveredViewItems());
}

void KeyInputController::OnFreeze() { Hub().OnMoreInfo(); }

void KeyInputController::OnDebug() {
  if (SceneLoader::GetActiveSceneName() != SceneName::EncounterScene) return;
  if (DataManager::EncounterModels().RewindToPreviousTurn())
    SceneLoader::LoadSceneWithTransition(SceneName::EncounterScene);
}

void KeyInputController::OnMoveHoverTowards(Coord step) {
  if (AViewItem* focus = Hub().Focus()) {
    if (AViewItem* target = TryGetNavItemOverride(*focus, step)) Hub().OnHoverViewItemByKey(*target);
  } else {
    Hub().FocusSomething();
  }
}

}  // namespace Trovane
