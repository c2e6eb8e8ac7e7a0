#pragma once

#include <functional>
#include <optional>

#include "rules/core/TipName.h"
#include "screens/input/ViewItem.h"
#include "stage/Ui.h"

namespace Trovane {

/// Migo's speech bubble. Pressing anywhere on it asks to close it.
class TipBox : public AViewItem, public IClickable {
 public:
  /// Its tail points at `subject`, a part of the canvas.
  TipBox(TipName tip, Vec2 center, std::optional<Rect> subject, std::function<void()> onClick);

  void OnClick() override { _onClick(); }
  /// Shrinks away, and takes no more presses meanwhile: a second press would run the tip's closing tasks twice.
  void Close();

 private:
  void PointAt(const Rect& subject);

  std::function<void()> _onClick;
};

/// A frame that glides from one part of the screen to the next, and dims all that lies outside it.
class HighlightRectangle : public Node {
 public:
  HighlightRectangle();

  void MoveTo(const Rect& area);
  void Clear();
  /// Meant to be seen, and not faded out: only then does what it outlines take presses.
  bool IsVisible() const { return _isHighlightVisible && Alpha > 0; }

 private:
  bool _isHighlightVisible = false;
};

}  // namespace Trovane
