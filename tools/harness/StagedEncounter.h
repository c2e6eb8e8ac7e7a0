#pragma once

#include <utility>
#include <vector>

#include "harness/GameSession.h"
#include "rules/core/ArtifactName.h"
#include "rules/core/EntityName.h"
#include "rules/core/RunChoice.h"
#include "rules/encounter/EncounterController.h"
#include "screens/encounter/EncounterScene.h"

namespace Trovane {

struct EncounterStaging {
  RunChoice Choice{.CurrentChallenge = ChallengeName::None};
  /// The same seed always gives the same run.
  int Seed = 1;
  /// With the tutorial done, every tip counts as seen too.
  bool IsTutorialComplete = true;
  bool HasConstellations = false;
  /// By position, from 1. Each replaces what is there.
  std::vector<std::pair<ArtifactName, int>> Artifacts{};
  /// The cells are built as needed. Each invader replaces whoever is there, and then falls as far as it can.
  std::vector<std::pair<EntityName, Coord>> Invaders{};
  std::vector<std::pair<EncounterValue, int>> Values{};
};

/// Sets the profile, the run choice and the seed, so that the next encounter is that run. The gifts are not included.
void PrepareRun(const EncounterStaging& staging);

/// Opens a new run and plays it until the first dice have settled. A tutorial or a reveal of constellations, which
/// would wait for the player, is left at its first frame and gets no gifts.
EncounterScene& OpenEncounter(GameSession& game, const EncounterStaging& staging = {});

/// Steps until the run is in that phase and nothing more happens by itself. Throws if it never is.
void AdvanceToPhase(GameSession& game, Phase phase);

}  // namespace Trovane
