#pragma once

#include <vector>

#include "base/BigValue.h"
#include "base/Enum.h"

namespace Trovane {

class Random;

TROVANE_ENUM(SimInvaderKind, Normal, Shooter, Bomber)

struct SimInvaderSpawn {
  SimInvaderKind Kind = SimInvaderKind::Normal;
  /// From the middle of the swarm: x from -100 to 99, y from -50 to 49.
  int X = 0;
  int Y = 0;
};

/// The little battle that plays a tribute's result back: the score is a swarm, the target a planet.
struct Battle {
  Battle(const BigValue& attack, const BigValue& defense, int tribute);

  bool IsVictory() const { return Attack >= Defense; }
  int InvaderCount() const { return NormalCount + ShooterCount + BomberCount; }
  /// Places the swarm, with two draws for each invader.
  void Spawn(Random& random);

  BigValue Attack;
  BigValue Defense;
  int NormalCount = 0;
  int ShooterCount = 0;
  int BomberCount = 0;
  /// The first so many are shot down, last first; the rest dive at the planet.
  int InvadersToKill = 0;
  /// In seconds, for all of them.
  float TimeToKill = 0;
  /// Empty until it has spawned: the normal ones, then the shooters, then the bombers.
  std::vector<SimInvaderSpawn> Swarm;
};

}  // namespace Trovane
