/*
 * Makes a click on a touchscreen take two taps: the first raises a registered button and selects
 * it, the second goes through. TryConfirm gives the verdict and Select moves the buttons, with one
 * selection held at a time. The selection ends when the selected button is confirmed or loses its
 * hover.
 */
#include "screens/input/MobileTapConfirmGroup.h"

#include <algorithm>

#include "screens/input/DeviceManager.h"

namespace Trovane {
namespace {

constexpr float SelectedYOffset = 20;
constexpr float TransitionDuration = 0.2F;

}  // namespace

bool MobileTapConfirmGroup::RequiresTouchConfirmation() { return DeviceManager::IsTouchscreen(); }

bool MobileTapConfirmGroup::TryConfirm(AViewItem& button) {
  if (!RequiresTouchConfirmation()) return true;
  if (IsInformational(button) && !_informationalButtonsRequireConfirmation) return true;
  const bool isEntry = std::ranges::any_of(_entries, [&](const Entry& entry) { return entry.Button == &button; });
  // A button without an entry goes through on its first tap. With A selected, a tap on B returns
  // false and moves the selection, so B needs another tap.
  if (!isEntry || IsSelected(button)) return true;
  Select(&button, true);
  return false;
}

bool MobileTapConfirmGroup::IsInformational(const AViewItem& button) {
  const auto* view = dynamic_cast<const ButtonView*>(&button);
  return view != nullptr && !view->OnClickEvent;
}

bool MobileTapConfirmGroup::KeepTooltipOpenAfterClick(const AViewItem& button) const {
  return RequiresTouchConfirmation() && !_informationalButtonsRequireConfirmation && IsInformational(button);
}

void MobileTapConfirmGroup::SetInformationalButtonsRequireConfirmation(bool isRequired) {
  if (isRequired == _informationalButtonsRequireConfirmation) return;
  ResetSelection();
  _informationalButtonsRequireConfirmation = isRequired;
}

void MobileTapConfirmGroup::OnButtonConfirmed(const AViewItem& button) {
  if (IsSelected(button)) ResetSelection();
}

void MobileTapConfirmGroup::OnButtonHoverExit(const AViewItem& button) {
  if (RequiresTouchConfirmation() && IsSelected(button)) ResetSelection();
}

// Only the entry that rises and the one that was up move: a shop card that waits for its target is raised on the same
// mover by the shop, and a new choice must not pull it down.
void MobileTapConfirmGroup::Select(AViewItem* button, bool isAnimated) {
  // The loop dereferences the movers, so entries whose button or mover is gone must be dropped
  // first.
  std::erase_if(_entries, [](const Entry& entry) { return !entry.Button || !entry.Mover; });
  for (const auto& [entry, mover] : _entries) {
    if (entry != button && entry != _selectedButton) continue;
    const float rise = entry == button ? SelectedYOffset : 0;
    // Stops a rise or fall still under way, which would otherwise compete for the same height.
    mover->KillTweens();
    if (isAnimated) {
      mover->TweenMoveY(rise, TransitionDuration).Ease(OutBack).Unscaled();
    } else {
      mover->Position.y = rise;
    }
  }
  // Set last, since the loop needs the old selection to lower it.
  _selectedButton = button;
}

}  // namespace Trovane
