#pragma once

#include <optional>
#include <vector>

#include "robot/Move.h"
#include "rules/core/Random.h"

namespace Trovane {

/// A player with some sense and a lot of whim: it aims its dice at its best column and buys what it can, and sooner or
/// later tries everything. Its choices hang only on its seed and on what it sees.
class Robot {
 public:
  explicit Robot(int seed) : _whim(seed) {}

  /// Ask when the game is at rest. Nothing means that the game offers no move.
  std::optional<Move> Choose(EncounterController& encounter);

 private:
  bool OneIn(int odds) { return _whim.Next(odds) == 0; }
  int AnyIndex(std::size_t count) { return _whim.Next(static_cast<int>(count)); }

  Move ChooseTarget(EncounterController& encounter);
  Move ChooseWithDice(EncounterController& encounter);
  Move ChooseInShop(EncounterController& encounter);
  std::optional<Move> ChooseReward(EncounterController& encounter);
  std::optional<Move> ChooseAfterTribute(EncounterController& encounter);

  Random _whim;
  /// Kept from one pick to the next for its room.
  std::vector<ID> _candidates;
};

}  // namespace Trovane
