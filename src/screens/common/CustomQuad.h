#pragma once

#include "stage/Shapes.h"

namespace Trovane {

/// A picture stretched over four free corners, cut into a grid so that a skewed or tapered quad keeps it smooth. It is
/// not drawn at all while it is all but transparent. No scene of ours has a picture to skew yet; it waits for one.
class CustomQuad : public Mesh {
 public:
  // The corners lie in the plane of the canvas, which has no depth.
  Vec2 BottomLeft{0, 0};
  Vec2 BottomRight{1, 0};
  Vec2 TopLeft{0, 1};
  Vec2 TopRight{1, 1};
  int Subdivisions = 8;

  CustomQuad() { Rebuild(); }

  /// Call it after changing the corners or the subdivisions. Throws for fewer than one subdivision. The indices are
  /// always 32-bit, as our meshes hold only that width, and each quad owns its own vertices, so no two ever share them.
  void Rebuild();

 protected:
  void OnEnable() override { Rebuild(); }
  void Draw(Painter& painter) override;
};

}  // namespace Trovane
