#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include "screens/input/DeviceManager.h"
#include "screens/input/InputHandler.h"
#include "stage/ScrollView.h"

namespace Trovane {

/// Brings the item that keys or a pad have hovered into sight, with some room round it, or into the middle. Add it to a
/// scroll view. It takes over from the glide that the hub starts for the same item.
class AutoScroll : public Node {
 public:
  explicit AutoScroll(float padding, bool centerOnTarget = false)
      : TopPadding(padding),
        BottomPadding(padding),
        CenterOnTarget(centerOnTarget),
        _view(dynamic_cast<ScrollView&>(*Parent())) {}

  float TopPadding;
  float BottomPadding;
  bool CenterOnTarget;

 protected:
  void Update(float /*deltaTime*/) override {
    const float previousOffset = std::exchange(_offsetSeen, _view.Offset());
    if (DeviceManager::IsMouse()) return;
    // The hub keeps the item hovered last at the front of its list.
    AViewItem* item = FindInParents<SceneController>()->Hub().Focus();
    if (item == nullptr || _lastSelected == item || !item->IsWithin(_view.Content())) return;
    _lastSelected = item;
    _currentScrollTween.Kill();
    // Back to where the view stood before the hub's glide began, laid out there.
    _view.ScrollTo(previousOffset, true);
    _offsetSeen = previousOffset;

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
    _currentScrollTween = TweenValue(_view.Offset(), target, ScrollSeconds,
                                     [this](double offset) { _view.ScrollTo(static_cast<float>(offset), true); });
  }

 private:
  static constexpr float ScrollSeconds = 0.2F;

  ScrollView& _view;
  Handle<AViewItem> _lastSelected;
  Tween _currentScrollTween;
  float _offsetSeen = 0;
};

}  // namespace Trovane
