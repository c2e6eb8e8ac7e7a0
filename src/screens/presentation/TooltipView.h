#pragma once

#include <vector>

#include "screens/presentation/Tooltip.h"
#include "stage/Layout.h"

namespace Trovane {

/// A tooltip's box and the side boxes of its terms. They keep wholly on the screen and clear of their item, wherever
/// that moves.
class TooltipView : public ColumnLayout {
 public:
  TooltipView(const Tooltip& tooltip, Node& item);

  /// The column of side boxes, which is empty when there is no term to explain.
  Node& NestedTooltips() const { return _nested; }
  /// Where it stands on the canvas: its own box, and the column of side boxes if there is one.
  std::vector<Rect> Boxes() const;
  /// The side that the side boxes were asked to open on; a single one opens on the right all the same.
  bool IsRightNestedTooltip() const { return _isRightNestedTooltip; }

 protected:
  void LateUpdate() override { Place(); }

 private:
  void Place();

  Handle<Node> _item;
  TooltipSide _side;
  bool _isRightNestedTooltip;
  std::vector<Rect> _keptClear;
  Vec2 _itemMargin;
  ColumnLayout& _nested;
};

}  // namespace Trovane
