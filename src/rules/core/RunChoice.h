#pragma once

#include "rules/core/ChallengeName.h"
#include "rules/core/CommanderName.h"
#include "rules/core/Coord.h"
#include "rules/core/DifficultyName.h"

namespace Trovane {

class Archive;

/// What the player picks before a run. A chapter goes with no challenge, and a challenge with the difficulty
/// `Challenge`. Each run keeps a copy of the choice it was started with.
struct RunChoice {
  CommanderName OverseerCommander1 = CommanderName::None;
  CommanderName OverseerCommander2 = CommanderName::None;
  CommanderName CurrentCommander = CommanderName::Mothership;
  DifficultyName CurrentDifficulty = DifficultyName::Chapter1;
  ChallengeName CurrentChallenge = ChallengeName::WarpedOnly;

  /// The process-wide choice, which outlives every scene. Assign `{}` to reset it.
  static RunChoice& Current();

  /// Whether the commander takes part in the run, in person or as one of the Overseer's pair.
  bool HasCurrentCommander(CommanderName commander) const;
  /// The Overseer's run: the starters of the two commanders that it oversees take slots of their own.
  bool IsOverseeing() const;
  /// The Hemophage's run, in person or overseen, where rage builds up towards the beast.
  bool HasRage() const;
  bool IsChallenge(ChallengeName challenge) const;
  /// Columns and rows. The Grandmaster plays on a taller board.
  Coord GridShape() const;

  bool operator==(const RunChoice&) const = default;
  void Serialize(Archive& archive);
};

}  // namespace Trovane
