#pragma once

#include "rules/encounter/BulletType.h"
#include "stage/Node.h"

namespace Trovane {

/// A streak of light from a cause to its effect. It carries nothing: the rules have already acted.
class Bullet : public Node {
 public:
  /// Both ends are points of the canvas.
  Bullet(BulletType type, Vec2 start, Vec2 end);
};

/// Fires bullets over everything else on the encounter screen: a bullet is made here, not under what it flies to, so
/// that nothing on the way covers it.
class BulletController : public Node {
 public:
  BulletController();

  void CreateBullet(Vec2 start, Vec2 end, BulletType type) { Add<Bullet>(type, start, end); }
};

}  // namespace Trovane
