#include "rules/runsetup/Missions.h"

#include <algorithm>
#include <array>

#include "rules/core/DataManager.h"
#include "rules/core/saves/SaveManager.h"
#include "rules/encounter/ContentGetter.h"

namespace Trovane::Missions {
namespace {

using namespace ContentGetter;

constexpr std::array TrophyStreaks{0, 1, 4, 7, 10};

DifficultyName ChapterAfter(int chapter) { return GetDifficultyFromNumber(chapter + 1); }

}  // namespace

Mission Current() {
  using enum Mission::Kind;
  LoggerDataSO& progress = DataManager::LoggerDataSO();
  const int rung = progress.CurrentMaxUnlockedDifficulty;
  if (progress.UnlockAllMode) return {.What = UnlockAll};
  if (rung == 0) {
    return {.What = Tutorial, .Chapter = DifficultyName::Tutorial, .Reward = ChapterAfter(0), .IsMet = true};
  }

  if (rung > ChapterCount && !IsChallengeLocked(GetIndexFromChallenge(ChallengeName::UltimateEnding))) {
    progress.EndOfContentReached = true;
  }
  if (progress.EndOfContentReached) return {.What = EndOfContent};

  const bool isFinale = rung >= ChapterCount;
  const DifficultyName chapter = GetMaxUnlockedDifficulty();
  Mission mission{.What = isFinale ? Finale : Chapter,
                  .Chapter = chapter,
                  .Reward = isFinale ? DifficultyName::None : ChapterAfter(GetNumberFromDifficulty(chapter)),
                  .Winners = progress.CommanderPilotMaxDifficultyVictory[chapter],
                  .RequiredWinners = static_cast<std::size_t>(isFinale ? 1 : GetMissionCommanderRequirements(chapter)),
                  .HasWonUltimateEnding = progress.CompletedChallenges.contains(ChallengeName::UltimateEnding)};
  mission.IsMet = mission.Winners.size() >= mission.RequiredWinners && (!isFinale || mission.HasWonUltimateEnding);
  return mission;
}

bool Complete() {
  // The key that climbs the ladder reaches the button even while it is hidden, so the mission is asked again here.
  if (!Current().IsMet) return false;
  ++DataManager::LoggerDataSO().CurrentMaxUnlockedDifficulty;
  // Checked on every rung, the last ones too: above the fifth no commander comes into view, so the check finds none.
  CheckCommanderUnlocks();
  // The rest of this screen leaves the progress to the next save, but a game killed before anything else saves would
  // lose the rung and the commanders that it opened, and the player would have to win the mission again: save now.
  SaveManager::SaveGame();
  return true;
}

int StreakFor(Trophy trophy) { return TrophyStreaks.at(static_cast<std::size_t>(trophy)); }

Trophy TrophyFor(int bestStreak) {
  const auto next = std::ranges::upper_bound(TrophyStreaks, std::max(bestStreak, 0));
  return static_cast<Trophy>(next - TrophyStreaks.begin() - 1);
}

bool IsInReach(Trophy trophy, int bestStreak) {
  return static_cast<int>(trophy) <= static_cast<int>(TrophyFor(bestStreak)) + 1;
}

}  // namespace Trovane::Missions
