/*
 * Answers what a run is played with. The tests for a commander all go through HasCurrentCommander,
 * so one that the Overseer oversees counts like one played in person, for the rage as for the
 * board's shape.
 */
#include "rules/core/RunChoice.h"

#include "base/Archive.h"

namespace Trovane {

RunChoice& RunChoice::Current() {
  static RunChoice choice;
  return choice;
}

bool RunChoice::HasCurrentCommander(CommanderName commander) const {
  return commander == CurrentCommander || (CurrentCommander == CommanderName::Overseer &&
                                           (commander == OverseerCommander1 || commander == OverseerCommander2));
}

bool RunChoice::IsOverseeing() const { return HasCurrentCommander(CommanderName::Overseer); }

bool RunChoice::HasRage() const { return HasCurrentCommander(CommanderName::Hemophage); }

// The challenge alone proves nothing, as it starts as WarpedOnly even in a chapter; the difficulty
// has to agree.
bool RunChoice::IsChallenge(ChallengeName challenge) const {
  return CurrentDifficulty == DifficultyName::Challenge && CurrentChallenge == challenge;
}

Coord RunChoice::GridShape() const { return {ColumnCount, HasCurrentCommander(CommanderName::Grandmaster) ? 4 : 3}; }

void RunChoice::Serialize(Archive& archive) {
  archive(OverseerCommander1, OverseerCommander2, CurrentCommander, CurrentDifficulty, CurrentChallenge);
}

}  // namespace Trovane
