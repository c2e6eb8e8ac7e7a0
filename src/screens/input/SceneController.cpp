#include "screens/input/SceneController.h"

#include <utility>

#include "screens/common/SceneLoader.h"
#include "screens/input/InputHandler.h"

namespace Trovane {

AViewItem* SceneController::GetFirstActiveViewItemToStartAt() {
  for (const auto& item : ViewItemsToStartAt) {
    // An anchor that no pointer can hit holds the focus where nothing is to be chosen; it only has to be there.
    const bool isAnchor = item && !item->IsHittable && !item->IsFocusable && item->IsHoverable();
    if (item && (isAnchor || item->IsReachable())) return item.Get();
  }
  return nullptr;
}

bool SceneController::TakesInput() const {
  return SceneLoader::GetActiveScene() == this && !SceneLoader::IsTransitioning();
}

void SceneController::SetTooltip(Node& tooltip, AViewItem& owner) {
  HideTooltip();
  _tooltip = tooltip;
  _tooltipOwner = owner;
}

void SceneController::HideTooltip() {
  if (_tooltip) _tooltip->Destroy();
  _tooltip = nullptr;
  _tooltipOwner = nullptr;
}

void SceneController::TakeInput(std::unique_ptr<KeyInputController> keys) {
  UseHub(Add<InputHandler>(*this, std::move(keys)));
}

}  // namespace Trovane
