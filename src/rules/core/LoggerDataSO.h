#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "base/Pool.h"
#include "rules/core/AchievementName.h"
#include "rules/core/ArtifactName.h"
#include "rules/core/ChallengeName.h"
#include "rules/core/CommanderName.h"
#include "rules/core/DifficultyName.h"
#include "rules/core/EntityName.h"
#include "rules/core/RunChoice.h"
#include "rules/core/TipName.h"

namespace Trovane {

inline constexpr int GameSpeedCount = 4;

/// The progress of one save profile: unlocks, statistics, streaks, sandbox options and the last run choice. Despite
/// its name it keeps no log.
/// Nothing here saves; changes reach the disk with the next `SaveManager::SaveGame`.
struct LoggerDataSO {
  /// Every new profile fills these in for each commander or difficulty, so their entries come from the pool.
  template <class Key, class Value>
  using PooledMap = std::map<Key, Value, std::less<Key>, PoolAllocator<std::pair<const Key, Value>>>;
  using CountByCommander = PooledMap<CommanderName, int>;

  bool IsTutorialComplete = false;
  /// Shuffles the commanders on offer and the menu's backdrop; drawn anew whenever a run ends.
  int CurrentSeed = 0;
  std::set<AchievementName> AchievementsEarned;
  std::set<TipName> TipsPlayed;
  CountByCommander CommanderPilotsDefeated;
  /// For each difficulty, the commanders that have won it, in order of first victory.
  PooledMap<DifficultyName, std::vector<CommanderName>> CommanderPilotMaxDifficultyVictory;
  std::set<ArtifactName> UnlockedArtifacts;
  /// The number of open chapters: 0 before the tutorial, and above 6 once the sixth has been won.
  int CurrentMaxUnlockedDifficulty = 0;
  std::set<CommanderName> SeenCommanders;
  std::set<ChallengeName> CompletedChallenges;
  int UnitsSacrificed = 0;
  int CursedCount = 0;
  std::set<EntityName> SpawnedEntities;
  std::vector<CommanderName> VictoryCommanders;
  /// An index below `GameSpeedCount`.
  int GameSpeed = 0;
  bool IsMultiverseRevealed = false;
  bool IsConstellationRevealed = false;
  int RunsPlayed = 0;
  int WinStreak = 0;
  std::set<ArtifactName> VictoryArtifacts;
  std::set<EntityName> VictoryUnits;
  bool HasWonEndless = false;

  bool SkipAnimations = false;
  bool AssistMode = false;
  bool RichMode = false;
  bool GrowMode = false;
  bool RemoveHardPilots = false;
  bool AllowPerkReroll = false;
  bool DisableLockedArtifactSlots = false;
  bool DisableConstellations = false;
  bool ReplaceTippy = false;
  bool EndOfContentReached = false;
  bool ShowCompletionStars = false;

  CountByCommander CommanderUltimateCurrentStreak;
  CountByCommander CommanderUltimateBestStreak;
  CountByCommander CommanderXCurrentStreak;
  CountByCommander CommanderXBestStreak;
  int GauntletCurrentStreak = 0;
  int GauntletBestStreak = 0;
  int GauntletSeed = 0;
  bool SeenChallenges = false;
  bool SeenUltimateVictory = false;
  /// The strategy guide's first page counts as read from the start.
  std::set<int> SeenGuidePages{0};

  CommanderName CurrentCommander = CommanderName::Prospect;
  CommanderName OverseerCommander1 = CommanderName::Prospect;
  CommanderName OverseerCommander2 = CommanderName::Prospect;
  DifficultyName CurrentDifficulty = DifficultyName::None;
  ChallengeName CurrentChallenge = ChallengeName::None;
  bool UnlockAllMode = false;

  /// Gives every commander and difficulty its entry in the maps.
  void FillInBlanks();

  RunChoice GetRunChoice() const;
  void SetRunChoice(const RunChoice& choice);

  /// Books a won run: streaks, victory lists, unlocks and achievements.
  void SetVictory(CommanderName currentCommander, DifficultyName currentDifficulty, ChallengeName currentChallenge);
  /// Earns an achievement and reports it through `DataManager::AchievementEarned`, the first time only.
  void GetAchievement(AchievementName achievement);
  void AddSacrificeCount();
  void AddSpawnedEntity(EntityName entityName);
  void AddCursedCount();
  /// Earns the unlock achievement of each visible commander whose condition now holds.
  void CheckCommanderUnlocks();

  bool IsChallengesUnlocked() const { return CurrentMaxUnlockedDifficulty > 5; }
  // There is no test for an empty record, as the backups weigh a record by how much it holds (`ProgressAmount`), and
  // nothing clears the unlocks alone: a profile is reset whole.
  bool IsCommanderVisible(CommanderName commander) const;
  int GetPilotsDefeated(CommanderName commander) const;
  /// Zero for a commander that is not in the record yet.
  static int CountFor(const CountByCommander& counts, CommanderName commander);
  int GetCompletedChallengeCount() const;
  /// With the sandbox's completion stars on, what a run has been won with is marked.
  bool HasCompletionStar(ArtifactName artifact) const {
    return ShowCompletionStars && VictoryArtifacts.contains(artifact);
  }
  bool HasCompletionStar(EntityName invader) const { return ShowCompletionStars && VictoryUnits.contains(invader); }

  friend bool operator==(const LoggerDataSO&, const LoggerDataSO&) = default;
};

}  // namespace Trovane
