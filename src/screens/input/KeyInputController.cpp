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

// A focused item with no link that way goes on to the nearest item that way, rather than back to the start item: our
// screens link few of their items, and a press that sent the player back to the start would lose their place. With
// nothing that way the focus stays.
void KeyInputController::OnMoveHoverTowards(Coord step) {
  if (AViewItem* focus = Hub().Focus()) {
    if (AViewItem* target = TryGetNavItemOverride(*focus, step)) Hub().OnHoverViewItemByKey(*target);
  } else {
    // With no focus a step takes the start item, or, where none is up (as between the encounter's panels), the first
    // item in reach, so that a press of a direction is never lost.
    Hub().FocusSomething();
  }
}

}  // namespace Trovane
