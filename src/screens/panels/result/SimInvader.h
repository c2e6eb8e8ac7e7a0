#pragma once

#include "rules/panels/Battle.h"
#include "stage/Node.h"

namespace Trovane {

/// One of the playback's swarm. It warps in and drifts towards the planet, until it is shot down or dives.
class SimInvader : public Node {
 public:
  SimInvader(SimInvaderKind kind, Vec2 position);

  /// Both take a place in the parent's coordinates, and end with the invader's destruction.
  void DestroyInvader(Vec2 launchPad) { Start(ShootDown(launchPad)); }
  void StartJump(Vec2 planet) { Start(Dive(planet)); }

 protected:
  void Update(float deltaTime) override;

 private:
  Routine Spawn();
  Routine ShootDown(Vec2 launchPad);
  Routine Dive(Vec2 planet);

  Node& _picture;
  float _startY;
  float _randomStart;
  bool _isMoving = false;
};

}  // namespace Trovane
