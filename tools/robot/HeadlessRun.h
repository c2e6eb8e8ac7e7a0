#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "rules/core/ArtifactName.h"
#include "rules/core/EntityName.h"
#include "rules/core/RunChoice.h"

namespace Trovane {

class EncounterController;

struct RunOptions {
  int Seed = 1;
  bool IsBoosted = false;
  /// Quits, and continues from the files, at the start of every turn.
  bool ResumesEveryTurn = false;
  bool IsTraced = false;
  /// Sees the encounter before each move, for a test that looks at a run as it goes.
  std::function<void(EncounterController&)> Watch;
};

struct RunOutcome {
  /// A digest of the whole run at the start of each turn, and at its end.
  std::vector<std::uint64_t> States;
  int Turns = 0;
  bool IsWon = false;
  bool BeatFinalBoss = false;
  bool WentEndless = false;
  bool HasStalled = false;
  std::vector<std::string> Errors;
  std::set<ArtifactName> Artifacts;
  std::set<EntityName> Invaders;
};

/// Seeds take every playable commander through every chapter and challenge in turn, and now and then the tutorial.
RunChoice ChoiceForSeed(int seed);

/// Has a robot play a whole run on the virtual clock, on a fresh profile. Only a run that resumes touches the disk.
RunOutcome PlayHeadlessRun(const RunOptions& options);

inline constexpr std::uint64_t EmptyHash = 14695981039346656037U;
/// Folds `bytes` into a running 64-bit FNV-1a hash.
std::uint64_t Hash(std::string_view bytes, std::uint64_t hash = EmptyHash);

}  // namespace Trovane
