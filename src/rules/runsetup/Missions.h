#pragma once

#include <cstddef>
#include <vector>

#include "base/Enum.h"
#include "rules/core/CommanderName.h"
#include "rules/core/DifficultyName.h"

namespace Trovane {

/// What stands between the player and the next rung of the chapter ladder.
struct Mission {
  enum class Kind { Tutorial, Chapter, Finale, EndOfContent, UnlockAll };

  Kind What = Kind::Tutorial;
  DifficultyName Chapter = DifficultyName::None;
  /// The chapter that completing it opens. None at the finale and beyond.
  DifficultyName Reward = DifficultyName::None;
  /// Who has won the chapter, and how many must.
  std::vector<CommanderName> Winners{};
  std::size_t RequiredWinners = 0;
  /// The finale also asks for this.
  bool HasWonUltimateEnding = false;
  /// A press now climbs the ladder.
  bool IsMet = false;
};

TROVANE_ENUM(Trophy, None, Bronze, Silver, Gold, Platinum)

namespace Missions {

/// Reaching the end of the content is noted in the progress, for good.
Mission Current();
/// Climbs one rung. False, and nothing changes, unless the current mission is met.
bool Complete();

/// The gauntlet streak that earns a trophy.
int StreakFor(Trophy trophy);
Trophy TrophyFor(int bestStreak);
/// What a trophy takes stays a secret until the one below it has been won.
bool IsInReach(Trophy trophy, int bestStreak);

}  // namespace Missions
}  // namespace Trovane
