#pragma once

#include "screens/common/Theme.h"
#include "stage/draw/Painter.h"

namespace Trovane {

/// A die's side: its pips, or a star for the face that lands in no column.
class DieFace : public Node {
 public:
  explicit DieFace(float side, Color fill = Palette::Text);

  /// 0 is blank.
  int Value = 0;

 protected:
  void Draw(Painter& painter) override;

 private:
  Color _fill;
};

}  // namespace Trovane
