#include "screens/input/MouseInputController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "screens/input/DeviceManager.h"
#include "screens/input/InputHandler.h"
#include "screens/input/SceneController.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

constexpr double InputDelay = 0.1;
constexpr double TapMaxDuration = 0.35;
constexpr float TapMoveThreshold = 24;
constexpr double ShortSlipMaxDuration = 0.18;
constexpr float ShortSlipMoveThreshold = 40;
constexpr float ShortSlipReleasePadding = 12;
constexpr double FreezeHoldTime = 0.4;
constexpr float FreezeMoveThreshold = 16;
constexpr float BudgeThreshold = 52;
constexpr float VerticalDragBias = 1.5F;

template <class T>
AViewItem* FirstThatIs(const std::vector<AViewItem*>& items) {
  const auto found = std::ranges::find_if(items, [](AViewItem* item) { return dynamic_cast<T*>(item) != nullptr; });
  return found != items.end() ? *found : nullptr;
}

}  // namespace

void GenericMouseInputController::Update() {
  UpdateTouchGesture();
  // Under keys or a pad the mouse hovers nothing until it has moved enough to take the game over: a nudged mouse would
  // otherwise steal the focus from under the keys. No scene of ours makes the mouse play at being a finger, so a mouse
  // that moves always hovers.
  const InputDevice& device = DeviceManager::CurrentDevice();
  if (device.Kind() != DeviceKind::Mouse || glm::length(device.Delta()) <= 0.01F) return;
  RayCastPointerHover(device.Position());
  _hub.StopAllHolds();
}

void GenericMouseInputController::RehoverUnderMouse() {
  const InputDevice& device = DeviceManager::CurrentDevice();
  if (device.Kind() == DeviceKind::Mouse) RayCastPointerHover(device.Position());
}

void GenericMouseInputController::RayCastPointerHover(Vec2 windowPosition) {
  _hub.Hover(ViewItemsAt(_hub.OwnScene(), _hub.GetStage().WindowToCanvas(windowPosition)));
}

bool GenericMouseInputController::IsInputDelayed() const {
  return _hub.Clock().RealTime() - _lastClickTime < InputDelay;
}

void GenericMouseInputController::Click(const std::vector<AViewItem*>& items) {
  if (IsInputDelayed()) return;
  _lastClickTime = _hub.Clock().RealTime();
  _hub.ClickViewItems(items);
}

void GenericMouseInputController::OnMouseClick(const InputContext& context) {
  _hub.StopAllHolds();
  if (context.IsFrom(DeviceKind::Touchscreen) || IsInputDelayed()) return;
  RayCastPointerHover(context.Control.Device->Position());
  Click(_hub.CurrentHoveredViewItems());
}

void GenericMouseInputController::OnMouseCancel(const InputContext& context) {
  _hub.StopAllHolds();
  if (!context.IsFrom(DeviceKind::Touchscreen)) {
    RayCastPointerHover(context.Control.Device->Position());
    if (!_hub.OnMoreInfo()) _hub.Keys().OnMouseRightClick();
  } else if (!_gesture || !_gesture->IsConsumed) {
    RayCastPointerHover(TouchPosition());
    // A die under the finger is frozen by holding it, not by a second finger.
    if (GestureDie() != nullptr || FirstThatIs<IBudgeable>(_hub.CurrentHoveredViewItems()) != nullptr) return;
    if (_hub.OnMoreInfo() && _gesture) _gesture->IsConsumed = true;
  }
}

Vec2 GenericMouseInputController::TouchPosition() const { return _hub.GetStage().Input().Touchscreen()->Position(); }

IBudgeable* GenericMouseInputController::GestureDie() const {
  return _gesture ? dynamic_cast<IBudgeable*>(_gesture->Die.Get()) : nullptr;
}

void GenericMouseInputController::OnTouchGestureStarted() {
  ResetTouchGestureState();
  _gesture = Gesture{.StartPosition = TouchPosition(), .StartTime = _hub.Clock().RealTime()};

  SceneController& scene = _hub.OwnScene();
  const Node* tooltip = scene.CurrentlyShowingTooltip();
  const AViewItem* explained = scene.TooltipOwner();
  const bool isOnTooltip = tooltip != nullptr &&
                           tooltip->WorldRect().Contains(_hub.GetStage().WindowToCanvas(TouchPosition())) &&
                           _hub.IsTooltipDismissable();
  if (!isOnTooltip) RayCastPointerHover(TouchPosition());
  const std::vector<AViewItem*> touched = _hub.CurrentHoveredViewItems();

  // A touch on a tooltip, or a second one on something that only explains itself, just puts the tooltip away. The
  // tooltip belongs to the front item alone; what lies behind it is the ground that it stands on, and does not count.
  const bool isSecondLook =
      explained != nullptr && !touched.empty() && touched.front() == explained && !_hub.IsAwaitingSecondTap(*explained);
  if (isOnTooltip) _tooltipReopenTarget = scene.TooltipOwner();
  if (isOnTooltip || isSecondLook) {
    _hub.ClearViewItems();
    scene.HideTooltip();
    _gesture->IsConsumed = true;
    return;
  }
  if (scene.CurrentlyShowingTooltip() != nullptr) {
    _gesture->IsConsumed = std::ranges::any_of(touched, [this](auto* item) { return IsTooltipReopenTarget(*item); });
    _tooltipReopenTarget = nullptr;
    if (_gesture->IsConsumed) return;
  }
  _gesture->Targets.assign(touched.begin(), touched.end());
  _gesture->Die = FirstThatIs<IBudgeable>(touched);
}

void GenericMouseInputController::UpdateTouchGesture() {
  if (!_gesture) return;
  const Vec2 offset = TouchPosition() - _gesture->StartPosition;
  _gesture->MaxMovement = std::max(_gesture->MaxMovement, glm::length(offset));
  IBudgeable* die = GestureDie();
  if (die == nullptr || _gesture->IsFreezeCommitted) return;

  _gesture->IsFreezeCancelled |= glm::length(offset) > FreezeMoveThreshold;
  // A tip that keeps clicks away from the die keeps its hold and its drag away too: they are clicks by other means.
  if (!_gesture->IsFreezeCancelled) {
    _gesture->IsFreezeCommitted = _hub.Clock().RealTime() - _gesture->StartTime >= FreezeHoldTime;
    if (_gesture->IsFreezeCommitted && _hub.MayClick(*_gesture->Die)) die->OnMoreInfo();
  } else if (const int direction = GetBudgePreviewDirection(offset); direction != _gesture->PreviewDirection) {
    _gesture->PreviewDirection = direction;
    die->SetBudgePreview(direction);
  }
}

int GenericMouseInputController::GetBudgePreviewDirection(Vec2 offset) const {
  if (std::abs(offset.y) < std::max(BudgeThreshold, std::abs(offset.x) * VerticalDragBias)) return 0;
  const int direction = offset.y < 0 ? 1 : -1;  // The window's y points down.
  return GestureDie()->CanPreviewBudge(direction) && _hub.MayClick(*_gesture->Die) ? direction : 0;
}

// A gesture ends only when the finger lifts, so it is never still pressed here. The lift counts as the gesture's last
// move: where and when the finger left can still end the hold, freeze the die or set the drag, as the player meant.
// A touch that does not click keeps no log of why: the outcomes of gestures are pinned by tests instead.
void GenericMouseInputController::OnTouchGestureEnded() {
  UpdateTouchGesture();
  if (!_gesture) return;
  const Gesture gesture = *_gesture;
  IBudgeable* die = GestureDie();
  ResetTouchGestureState();

  if (die != nullptr && gesture.PreviewDirection != 0) die->Budge(gesture.PreviewDirection);
  if (gesture.IsConsumed || gesture.IsFreezeCommitted || gesture.IsFreezeCancelled) return;

  std::vector<AViewItem*> targets;
  for (const auto& target : gesture.Targets) {
    if (target && target->IsHoverable()) targets.push_back(target.Get());
  }
  const double duration = _hub.Clock().RealTime() - gesture.StartTime;
  const bool isTap = duration <= TapMaxDuration && gesture.MaxMovement <= TapMoveThreshold;
  const bool isShortSlip =
      die == nullptr && duration <= ShortSlipMaxDuration && gesture.MaxMovement <= ShortSlipMoveThreshold;
  if (isTap || (isShortSlip && IsReleaseOnOrNear(targets))) Click(targets);
}

bool GenericMouseInputController::IsReleaseOnOrNear(const std::vector<AViewItem*>& targets) const {
  const AViewItem* target = FirstThatIs<IClickable>(targets);
  if (target == nullptr) return false;
  const Stage& stage = _hub.GetStage();
  const Vec2 release = stage.WindowToCanvas(TouchPosition());
  if (const AViewItem* under = FirstThatIs<IClickable>(ViewItemsAt(_hub.OwnScene(), release))) return under == target;

  // The gap is measured in the window's units, which are the screen's pixels on the desktops that the game runs on.
  const Rect bounds = target->WorldRect();
  const Vec2 nearest = stage.CanvasToWindow(glm::clamp(release, bounds.Min, bounds.Max));
  return glm::distance(nearest, TouchPosition()) <= ShortSlipReleasePadding;
}

void GenericMouseInputController::ResetTouchGestureState() {
  if (IBudgeable* die = GestureDie()) die->SetBudgePreview(0);
  _gesture.reset();
}

}  // namespace Trovane
