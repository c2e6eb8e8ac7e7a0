#pragma once

#include <cstdint>
#include <vector>

#include "stage/Node.h"

namespace Trovane {

namespace Backdrop {
struct Pick;
}

/// Space, behind every scene: a nebula and a field of drifting stars, both picked by the profile's current seed.
/// The nebula lies in the corners of one mesh, because a software renderer pays dearly for each full-screen layer.
class BackgroundController : public Node {
 public:
  BackgroundController();

  /// Takes the look of the current seed, if that has changed.
  void FollowSeed();
  void SetRandomBackground();

 protected:
  void Draw(Painter& painter) override;

 private:
  struct Star {
    Vec2 Place;  ///< As a share of the window.
    float Radius;
    float Phase;
    Color Light;
  };

  void Show(const Backdrop::Pick& pick);
  void ScatterStars(int overlay);
  void WeaveNebula();

  int _seed = -1;
  int _background = 0;
  Vec2 _wovenSize{0, 0};
  std::vector<MeshVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Star> _stars;
};

}  // namespace Trovane
