#pragma once

#include "stage/Node.h"
#include "stage/draw/Paint.h"

namespace Trovane {

/// A rounded box: a card, a button face, a tile, a disc, a soft light.
class Panel : public Node {
 public:
  explicit Panel(const PanelStyle& style = {}) : Style(style) {}
  explicit Panel(Color fill, float radius = 0) : Style{.Fill = fill, .Radius = radius} {}

  PanelStyle Style;

 protected:
  void Draw(Painter& painter) override;
};

}  // namespace Trovane
