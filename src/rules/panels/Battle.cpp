#include "rules/panels/Battle.h"

#include <algorithm>
#include <array>
#include <utility>

#include "rules/core/Arithmetic.h"
#include "rules/core/Random.h"

namespace Trovane {
namespace {

constexpr float FullKillTime = 2;
/// Beating the target by more than each of these factors adds an invader.
constexpr std::array OverkillFactors{1.5, 2.0, 3.0, 5.0, 10.0, 20.0};

/// How many of a swarm are of a kind that joins from one size on, and reaches its full share `ramp` invaders later.
int CountOfKind(int swarm, int from, float ramp, float fullShare) {
  const float progress = std::clamp(static_cast<float>(swarm - from) / ramp, 0.0F, 1.0F);
  return RoundToInt(progress * static_cast<float>(swarm) * fullShare);
}

}  // namespace

Battle::Battle(const BigValue& attack, const BigValue& defense, int tribute) : Attack(attack), Defense(defense) {
  const int base = 2 * std::min(tribute / 2, 30);
  int swarm = base + 3;
  if (IsVictory()) {
    swarm += static_cast<int>(std::ranges::count_if(OverkillFactors, [&](double k) { return attack > defense * k; }));
    InvadersToKill = base + 2;
    TimeToKill = FullKillTime * std::clamp(static_cast<float>(InvadersToKill) / static_cast<float>(swarm), 0.2F, 0.8F);
  } else {
    const int shortfallPercent = ((defense - std::max(attack, BigValue())) / defense * 100).ToInt();
    const float share = std::clamp(static_cast<float>(shortfallPercent) / 10, 0.5F, 0.8F);
    swarm = InvadersToKill = std::max(3, TruncateToInt(share * static_cast<float>(swarm)));
    TimeToKill = FullKillTime * share;
  }
  ShooterCount = CountOfKind(swarm, 6, 12, 0.6F);
  BomberCount = CountOfKind(swarm, 14, 16, 0.35F);
  NormalCount = std::max(0, swarm - ShooterCount - BomberCount);
}

// Every place is drawn here, before the first invader shows, and not one by one as the swarm gathers over its frames:
// the engine is idle then and the player can only skip, which no longer stops the swarm, so the draws are the same.
void Battle::Spawn(Random& random) {
  using enum SimInvaderKind;
  Swarm.reserve(static_cast<std::size_t>(InvaderCount()));
  for (const auto& [kind, count] : {std::pair(Normal, NormalCount), {Shooter, ShooterCount}, {Bomber, BomberCount}}) {
    for (int i = 0; i < count; ++i) {
      const int x = random.Next(-100, 100);
      const int y = random.Next(-50, 50);
      Swarm.push_back({kind, x, y});
    }
  }
}

}  // namespace Trovane
