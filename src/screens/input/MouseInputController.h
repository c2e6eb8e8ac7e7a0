#pragma once

#include <optional>
#include <vector>

#include "screens/input/ViewItem.h"

namespace Trovane {

struct InputContext;

/// Turns the mouse and the first finger into hovers and clicks. A finger taps, slips a little, holds a die to freeze
/// it, or drags one up or down to budge it. The name says mouse, but it is the pointer's controller: touch too.
class GenericMouseInputController {
 public:
  explicit GenericMouseInputController(InputHandler& hub) : _hub(hub) {}

  void Update();
  /// Hovers what lies under the mouse now, if the mouse is in use, whether or not it has moved.
  void RehoverUnderMouse();
  void OnMouseClick(const InputContext& context);
  /// The right button, or a finger held still.
  void OnMouseCancel(const InputContext& context);
  void OnTouchGestureStarted();
  void OnTouchGestureEnded();
  void ResetTouchGestureState();
  bool IsTooltipReopenTarget(const AViewItem& item) const { return _tooltipReopenTarget == &item; }

 private:
  /// Distances are in the window's units, and times in real seconds.
  struct Gesture {
    Vec2 StartPosition{0, 0};
    double StartTime = 0;
    float MaxMovement = 0;
    std::vector<Handle<AViewItem>> Targets{};
    Handle<AViewItem> Die{};
    int PreviewDirection = 0;
    bool IsFreezeCancelled = false;
    bool IsFreezeCommitted = false;
    /// It has done its work, and lifting the finger must not click.
    bool IsConsumed = false;
  };

  void RayCastPointerHover(Vec2 windowPosition);
  /// For a tenth of a second after a click, so that a bouncing button clicks once.
  bool IsInputDelayed() const;
  void Click(const std::vector<AViewItem*>& items);
  Vec2 TouchPosition() const;
  IBudgeable* GestureDie() const;
  void UpdateTouchGesture();
  int GetBudgePreviewDirection(Vec2 offset) const;
  bool IsReleaseOnOrNear(const std::vector<AViewItem*>& targets) const;

  InputHandler& _hub;
  std::optional<Gesture> _gesture;
  /// The item whose tooltip a touch has put away. The next touch on it only brings the tooltip back.
  Handle<AViewItem> _tooltipReopenTarget;
  double _lastClickTime = -1;
};

}  // namespace Trovane
