#include "screens/input/KeyInputController.h"

#include "screens/input/InputHandler.h"

namespace Trovane {

void KeyInputController::OnClick() {
  if (Hub().Focus() == nullptr) Hub().ResetHover();
  Hub().ClickViewItems(Hub().CurrentHoveredViewItems());
}

void KeyInputController::OnFreeze() { Hub().OnMoreInfo(); }

void KeyInputController::OnMoveHoverTowards(Coord step) {
  if (AViewItem* focus = Hub().Focus()) {
    if (AViewItem* target = TryGetNavItemOverride(*focus, step)) Hub().OnHoverViewItemByKey(*target);
  } else {
    Hub().FocusSomething();
  }
}

}  // namespace Trovane
