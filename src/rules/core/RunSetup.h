#pragma once

#include <vector>

#include "rules/core/PilotName.h"
#include "rules/core/Random.h"
#include "rules/core/RunChoice.h"

namespace Trovane {

/// Everything from outside that shapes a new run. The same setup always gives the same run.
struct RunSetup {
  /// Every tutorial plays out the same way.
  static constexpr int TutorialSeed = 42;

  RunChoice Choice{};
  int Seed = TutorialSeed;
  bool ReplaceTippy = false;
  bool RemoveHardPilots = false;
};

/// The pilots that can be drawn by lot, in a random order.
std::vector<PilotName> ShuffleAllPilots(bool removeHardPilots, Random& random);

/// The pilot of each act: fixed in the story chapters, drawn by lot elsewhere.
std::vector<PilotName> DrawPilotOrder(const RunSetup& setup, Random& random);

}  // namespace Trovane
