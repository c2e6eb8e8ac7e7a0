#include <algorithm>
#include <cmath>

#include "rules/core/ArtifactModel.h"
#include "rules/core/DataManager.h"
#include "rules/core/EntityModel.h"
#include "rules/encounter/ContentGetter.h"

namespace Trovane::ContentGetter {
namespace {

/// A commander, chapter or challenge counts for this many artifacts or invaders.
constexpr int MilestonePoints = 10;
constexpr int EndlessPoints = 5;
/// The gauntlet and chapter X, at the end of the menu, are streaks and not counted.
constexpr int CountedChallenges = 13;
/// Taken off the unlock count for what a new player already has.
constexpr int StartingPoints = 200;

struct Tally {
  int Total = 0;
  int Open = 0;
  int Won = 0;

  void Add(int points, bool isOpen, bool isWon) {
    Total += points;
    if (isOpen) Open += points;
    if (isWon) Won += points;
  }
};

int Percent(int part, int whole) {
  return static_cast<int>(std::floor(static_cast<float>(part) / static_cast<float>(whole) * 100));
}

}  // namespace

// The commanders' unlocks are brought up to date first; the artifacts and invaders counted do not depend on them.
CompletionPercent GetCompletionPercent() {
  CheckCommanderUnlocks();
  const LoggerDataSO& progress = DataManager::LoggerDataSO();

  Tally tally;
  for (const ArtifactType type : {ArtifactType::Column, ArtifactType::Power}) {
    for (const ArtifactModel* artifact : GetAllArtifactsOfType(type)) {
      const ArtifactName name = artifact->ArtifactName;
      tally.Add(1, progress.UnlockAllMode || IsArtifactUnlocked(name), progress.VictoryArtifacts.contains(name));
    }
  }
  for (const Rarity rarity : {Rarity::Common, Rarity::Uncommon, Rarity::Rare, Rarity::Legendary, Rarity::Warped}) {
    for (const EntityModel* entity : GetAllEntitiesOfRarity(rarity)) {
      tally.Add(1, true, progress.VictoryUnits.contains(entity->EntityName()));
    }
  }
  for (int chapter = 1; chapter <= ChapterCount; ++chapter) {
    tally.Add(MilestonePoints, IsDifficultyUnlocked(chapter), chapter < progress.CurrentMaxUnlockedDifficulty);
  }
  for (int index = 0; index < CountedChallenges; ++index) {
    const bool isWon = progress.CompletedChallenges.contains(GetChallengeFromIndex(index));
    tally.Add(MilestonePoints, !IsChallengeLocked(index), isWon);
  }
  for (const CommanderName commander : CommanderNames) {
    const bool hasWon = std::ranges::count(progress.VictoryCommanders, commander) > 0;
    if (IsCommanderAvailable(commander)) tally.Add(MilestonePoints, IsCommanderUnlocked(commander), hasWon);
  }

  return {.Completion = Percent(tally.Won + (progress.HasWonEndless ? EndlessPoints : 0), tally.Total + EndlessPoints),
          .Unlocks = Percent(std::max(0, tally.Open - StartingPoints), tally.Total - StartingPoints)};
}

}  // namespace Trovane::ContentGetter
