#pragma once

#include <algorithm>
#include <cmath>

#include "screens/input/DeviceManager.h"
#include "screens/input/InputHandler.h"
#include "stage/ScrollView.h"

namespace Trovane {

/// Brings the item that keys or a pad have hovered into sight, with some room round it, or into the middle. Add it to a
/// scroll view whose items the keys can reach: nothing else scrolls a list after the focus.
class AutoScroll : public Node {
 public:
  explicit AutoScroll(float padding = 3, bool centerOnTarget = false)
      : TopPadding(padding),
        BottomPadding(padding),
        CenterOnTarget(centerOnTarget),
        _view(dynamic_cast<ScrollView&>(*Parent())) {}

  float TopPadding;
  float BottomPadding;
  bool CenterOnTarget;

 protected:
  void Update(float /*deltaTime*/) override {
    if (DeviceManager::IsMouse()) return;
    // The hub keeps the item hovered last at the front of its list. Every scene of ours is a scene controller with a
    // hub of its own, so one is always found.
    AViewItem* item = FindInParents<SceneController>()->Hub().Focus();
    if (item == nullptr || _lastSelected == item || !item->IsWithin(_view.Content())) return;
    _lastSelected = item;
    _view.ScrollTo(_view.Offset(), true);  // Laid out where it stands, so that the item's place is up to date.

    const Rect shown = item->WorldRect();
    const Rect viewport = _view.WorldRect();
    float delta = shown.Center().y - viewport.Center().y;
    if (!CenterOnTarget) {
      const float topOverflow = std::max(0.0F, shown.Max.y - viewport.Max.y + TopPadding);
      const float bottomOverflow = std::max(0.0F, viewport.Min.y - shown.Min.y + BottomPadding);
      delta = topOverflow > 0 ? topOverflow : -bottomOverflow;
      if (std::abs(delta) <= 0.00005F) return;
      delta *= 1.1F;  // A little past the edge, so that the next item peeps in.
    }
    // The offset runs down from the top, and the canvas's y up.
    const float unitsPerCanvasUnit = _view.Size().y / viewport.Size().y;
    const float target = std::clamp(_view.Offset() - delta * unitsPerCanvasUnit, 0.0F, _view.MaxOffset());
    _currentScrollTween.Kill();  // Only now: an item already in sight lets a running scroll go on to its end.
    _currentScrollTween = TweenValue(_view.Offset(), target, ScrollSeconds,
                                     [this](double offset) { _view.ScrollTo(static_cast<float>(offset), true); });
  }

 private:
  static constexpr float ScrollSeconds = 0.2F;

  ScrollView& _view;
  Handle<AViewItem> _lastSelected;
  Tween _currentScrollTween;
};

}  // namespace Trovane
