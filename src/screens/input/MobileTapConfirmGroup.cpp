#include "screens/input/MobileTapConfirmGroup.h"

#include <algorithm>

#include "screens/input/DeviceManager.h"

namespace Trovane {
namespace {

constexpr float SelectedYOffset = 20;
constexpr float TransitionDuration = 0.2F;

}  // namespace

bool MobileTapConfirmGroup::TryConfirm(AViewItem& button) {
  const bool isEntry = std::ranges::any_of(_entries, [&](const Entry& entry) { return entry.Button == &button; });
  if (!DeviceManager::IsTouchscreen() || !isEntry || IsSelected(button)) return true;
  Select(&button, true);
  return false;
}

void MobileTapConfirmGroup::Release(const AViewItem& button) {
  if (IsSelected(button)) ResetSelection();
}

void MobileTapConfirmGroup::Select(AViewItem* button, bool isAnimated) {
  std::erase_if(_entries, [](const Entry& entry) { return !entry.Button || !entry.Mover; });
  for (const auto& [entry, mover] : _entries) {
    if (entry != button && entry != _selectedButton) continue;
    const float rise = entry == button ? SelectedYOffset : 0;
    mover->KillTweens();
    if (isAnimated) {
      mover->TweenMoveY(rise, TransitionDuration).Ease(OutBack).Unscaled();
    } else {
      mover->Position.y = rise;
    }
  }
  _selectedButton = button;
}

}  // namespace Trovane
