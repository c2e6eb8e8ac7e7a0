/*
 * Turns the outcomes of play into lasting progress. Victories, sacrifices, curses and spawned
 * entities first change the counters, lists and sets of the record; `CheckCommanderUnlocks` then
 * tests its conditions against that updated state. What has been earned goes through
 * `GetAchievement`, which stores an achievement and announces it once. Visibility follows from the
 * number of open chapters, so one win can both reveal a commander and earn its unlock.
 */
#include "rules/core/LoggerDataSO.h"

#include <algorithm>

#include "rules/core/CommanderUnlocks.h"
#include "rules/core/DataManager.h"

namespace Trovane {
namespace {

AchievementName AchievementForWinning(DifficultyName difficulty) {
  using enum AchievementName;
  switch (difficulty) {
    case DifficultyName::Chapter1: return WinChapter1;
    case DifficultyName::Chapter2: return WinChapter2;
    case DifficultyName::Chapter3: return WinChapter3;
    case DifficultyName::Chapter4: return WinChapter4;
    case DifficultyName::Chapter5: return WinChapter5;
    case DifficultyName::Chapter6: return WinChapter6;
    default: return None;
  }
}

// Gauntlet and ChapterX fall to the default: winning them earns no achievement here, as
// `GetAchievement` ignores None. `SetVictory` keeps streaks for them instead.
AchievementName AchievementForWinning(ChallengeName challenge) {
  using enum AchievementName;
  switch (challenge) {
    case ChallengeName::WarpedOnly: return WinWarpedOnly;
    case ChallengeName::CrampedGrid: return WinCrampedGrid;
    case ChallengeName::Lightspeed: return WinLightspeed;
    case ChallengeName::Autoroller: return WinAutoroller;
    case ChallengeName::Powerless: return WinPowerless;
    case ChallengeName::Daily: return WinDaily;
    case ChallengeName::Cataclysm: return WinCataclysm;
    case ChallengeName::BlackCat: return WinBlackCat;
    case ChallengeName::AstralOnly: return WinAstralOnly;
    case ChallengeName::Moneybags: return WinMoneybags;
    case ChallengeName::PermaArtifacts: return WinPermaArtifacts;
    case ChallengeName::DailyMultiverse: return WinDailyMultiverse;
    case ChallengeName::UltimateEnding: return WinUltimateEnding;
    default: return None;
  }
}

// A linear search in a vector, rather than a set, keeps the order of first victory.
void AppendOnce(std::vector<CommanderName>& commanders, CommanderName commander) {
  if (std::ranges::find(commanders, commander) == commanders.end()) commanders.push_back(commander);
}

// The increment comes before the comparison, so the best already counts this win: 3 and 3 become 4
// and 4, while 0 and 5 become 1 and 5.
void ExtendStreak(int& current, int& best) { best = std::max(best, ++current); }

}  // namespace

void LoggerDataSO::FillInBlanks() {
  AchievementsEarned.erase(AchievementName::None);
  for (CountByCommander* counts : {&CommanderPilotsDefeated, &CommanderUltimateCurrentStreak,
                                   &CommanderUltimateBestStreak, &CommanderXCurrentStreak, &CommanderXBestStreak}) {
    // `try_emplace` leaves an existing count alone and starts a missing one at 0, so a record with
    // progress can be filled in again without loss.
    for (const CommanderName commander : Members<CommanderName>()) counts->try_emplace(commander);
  }
  for (const DifficultyName difficulty : Members<DifficultyName>()) {
    CommanderPilotMaxDifficultyVictory.try_emplace(difficulty);
  }
}

RunChoice LoggerDataSO::GetRunChoice() const {
  return {.OverseerCommander1 = OverseerCommander1,
          .OverseerCommander2 = OverseerCommander2,
          .CurrentCommander = CurrentCommander,
          .CurrentDifficulty = CurrentDifficulty,
          .CurrentChallenge = CurrentChallenge};
}

void LoggerDataSO::SetRunChoice(const RunChoice& choice) {
  CurrentCommander = choice.CurrentCommander;
  OverseerCommander1 = choice.OverseerCommander1;
  OverseerCommander2 = choice.OverseerCommander2;
  CurrentDifficulty = choice.CurrentDifficulty;
  CurrentChallenge = choice.CurrentChallenge;
}

void LoggerDataSO::SetVictory(CommanderName currentCommander, DifficultyName currentDifficulty,
                              ChallengeName currentChallenge) {
  const bool isChallenge = currentDifficulty == DifficultyName::Challenge;
  ++WinStreak;
  // Indexing creates the list if this difficulty has none yet, so this works even before
  // `FillInBlanks`.
  AppendOnce(CommanderPilotMaxDifficultyVictory[currentDifficulty], currentCommander);
  AppendOnce(VictoryCommanders, currentCommander);
  // The lower chapters are opened by their missions instead.
  if (currentDifficulty == DifficultyName::Chapter6) ++CurrentMaxUnlockedDifficulty;
  if (isChallenge) CompletedChallenges.insert(currentChallenge);

  // Must follow the updates above: the check reads the victory list, the completed challenges and
  // the number of open chapters. Run earlier, it would miss an unlock that this very win earns
  // until some later check.
  CheckCommanderUnlocks();
  // Every challenge shares the one difficulty `Challenge`, so the achievement then depends on
  // which challenge it was.
  GetAchievement(isChallenge ? AchievementForWinning(currentChallenge) : AchievementForWinning(currentDifficulty));

  if (!isChallenge) return;
  if (currentChallenge == ChallengeName::UltimateEnding) {
    // A commander without an entry starts at 0 in both maps. The two references stay valid
    // together, since inserting into a map moves no other entry.
    ExtendStreak(CommanderUltimateCurrentStreak[currentCommander], CommanderUltimateBestStreak[currentCommander]);
  } else if (currentChallenge == ChallengeName::Gauntlet) {
    ExtendStreak(GauntletCurrentStreak, GauntletBestStreak);
  } else if (currentChallenge == ChallengeName::ChapterX) {
    ExtendStreak(CommanderXCurrentStreak[currentCommander], CommanderXBestStreak[currentCommander]);
  }
}

void LoggerDataSO::GetAchievement(AchievementName achievement) {
  // `insert` reports true only for a new element, which is what limits the signal to the first
  // time. The achievement is already in the set when listeners run.
  if (achievement != AchievementName::None && AchievementsEarned.insert(achievement).second) {
    DataManager::AchievementEarned().Emit(achievement);
  }
}

void LoggerDataSO::AddSacrificeCount() {
  ++UnitsSacrificed;
  CheckCommanderUnlocks();
}

void LoggerDataSO::AddSpawnedEntity(EntityName entityName) {
  // A set, so spawning the same entity again brings no unlock closer.
  SpawnedEntities.insert(entityName);
  CheckCommanderUnlocks();
}

void LoggerDataSO::AddCursedCount() {
  ++CursedCount;
  CheckCommanderUnlocks();
}

void LoggerDataSO::CheckCommanderUnlocks() {
  const auto unlock = [this](CommanderName commander, AchievementName achievement, bool isEarned) {
    // A condition met while its commander is still hidden is not lost, because the counts remain
    // and are tested again at each check. With enough curses but two open chapters, Hemophage
    // stays locked; the first check with three open earns it.
    if (isEarned && IsCommanderVisible(commander)) GetAchievement(achievement);
  };
  const auto wasSpawned = [this](EntityName name) { return SpawnedEntities.contains(name); };

  using enum AchievementName;
  unlock(CommanderName::Hemophage, HemophageUnlocked, CursedCount >= CursesForHemophage);
  unlock(CommanderName::Nessie, NessieUnlocked, UnitsSacrificed >= SacrificesForNessie);
  unlock(CommanderName::Grandmaster, GrandmasterUnlocked, std::ranges::all_of(InvadersForGrandmaster, wasSpawned));
  // `AppendOnce` keeps this list free of duplicates, so its size is the number of different
  // commanders that have won.
  unlock(CommanderName::Overseer, OverseerUnlocked, VictoryCommanders.size() >= WinningCommandersForOverseer);
  unlock(CommanderName::Phantom, PhantomUnlocked, GetCompletedChallengeCount() >= ChallengesForPhantom);
}

bool LoggerDataSO::IsCommanderVisible(CommanderName commander) const {
  if (UnlockAllMode) return true;
  using enum CommanderName;
  switch (commander) {
    case Mothership:
    case Megablob:
    case Kraken: return true;
    case Shambler:
    case Nessie:
    case Grandmaster: return CurrentMaxUnlockedDifficulty > 1;
    case Eclipse:
    case Hive:
    case Hemophage: return CurrentMaxUnlockedDifficulty > 2;
    case Overseer: return CurrentMaxUnlockedDifficulty > 3;
    case Phantom:
    case Nephele:
    case Warlock:
    case Belladonna:
    case Loomo: return CurrentMaxUnlockedDifficulty > 4;
    // Commanders not named above, such as Prospect, count as visible only in `UnlockAllMode`.
    default: return false;
  }
}

int LoggerDataSO::GetPilotsDefeated(CommanderName commander) const {
  return CountFor(CommanderPilotsDefeated, commander);
}

int LoggerDataSO::CountFor(const CountByCommander& counts, CommanderName commander) {
  // `find` instead of indexing, which would insert an entry and cannot be used on a const map.
  const auto entry = counts.find(commander);
  return entry == counts.end() ? 0 : entry->second;
}

int LoggerDataSO::GetCompletedChallengeCount() const {
  // None may be in the set but is no challenge: with None and Daily stored the result is 1. The
  // subtraction cannot drop below zero, as None is taken off only when it is part of the size.
  return static_cast<int>(CompletedChallenges.size() - CompletedChallenges.count(ChallengeName::None));
}

}  // namespace Trovane
