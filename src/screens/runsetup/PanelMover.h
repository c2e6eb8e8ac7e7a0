#pragma once

#include "screens/presentation/CustomAnimCurves.h"
#include "stage/Node.h"

namespace Trovane {

/// Slides what it holds between its place and a hiding position, where it starts. It fades on the way, because a wide
/// window shows more than the canvas.
class PanelMover : public Node {
 public:
  explicit PanelMover(Vec2 hidingPosition) : _hidingPosition(hidingPosition) { Hidden(); }

  void Show() {
    if (IsActive()) return;
    CompleteTweens();
    At(_hidingPosition).Faded(0).SetActive(true);
    TweenMove({0, 0}, Seconds).Ease(CustomAnimCurves::BottomPanelShowCurve);
    TweenAlpha(1, Seconds / 2);
  }

  void Hide() {
    if (!IsActive()) return;
    CompleteTweens();
    TweenAlpha(0, Seconds).Ease(InQuad);
    TweenMove(_hidingPosition, Seconds).Ease(CustomAnimCurves::BottomPanelHideCurve).OnComplete([this] { Hidden(); });
  }

 private:
  static constexpr float Seconds = 0.3F;

  Vec2 _hidingPosition;
};

}  // namespace Trovane
