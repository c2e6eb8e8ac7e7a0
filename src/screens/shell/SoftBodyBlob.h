#pragma once

#include <array>
#include <memory>

#include "stage/Shapes.h"

class b2Body;
class b2World;

namespace Trovane {

/// A jelly: a ring of small bodies on springs round a central one, drawn as a smooth outline. The node follows the
/// centre, so a face added to it comes along. The world's coordinates are those of the parent, scaled down.
class SoftBodyBlob : public Polygon {
 public:
  static constexpr float UnitsPerMetre = 30;
  static constexpr std::size_t CornerCount = 8;

  SoftBodyBlob(std::shared_ptr<b2World> world, Vec2 position, float radius, Color fill);
  ~SoftBodyBlob() override;

  /// Adds to the speed of the whole jelly, in units a second.
  void Kick(Vec2 velocity);
  /// Call it after each step of the world. A ring that a hard blow has turned inside out gets its shape back.
  void RepairIfFolded();

 protected:
  void LateUpdate() override;

 private:
  std::shared_ptr<b2World> _world;
  float _restDistance;
  b2Body* _center;
  std::array<b2Body*, CornerCount> _corners{};
};

}  // namespace Trovane
