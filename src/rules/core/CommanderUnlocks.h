#pragma once

#include <array>
#include <cstddef>

#include "rules/core/EntityName.h"

// What it takes to unlock the commanders whose condition is a count or a collection.

namespace Trovane {

inline constexpr int CursesForHemophage = 15;
inline constexpr int SacrificesForNessie = 10;
inline constexpr std::array InvadersForGrandmaster{EntityName::Hivemind, EntityName::Astromancer, EntityName::Ghost,
                                                   EntityName::Oculus, EntityName::Guardian};
inline constexpr std::size_t WinningCommandersForOverseer = 6;
inline constexpr int ChallengesForPhantom = 3;

}  // namespace Trovane
