/*
 * Turns chapters into numbers and back, and answers from the progress record what the player has
 * opened. The unlock checks compare chapter numbers with `CurrentMaxUnlockedDifficulty`, a
 * comparison that `UnlockAllMode` lifts. Constellations build on this: as a whole they wait for
 * the last chapter, and each panel for a number of completed challenges.
 */
#include <algorithm>

#include "rules/core/DataManager.h"
#include "rules/encounter/ContentGetter.h"

namespace Trovane::ContentGetter {
namespace {

/// The completed challenges that each of the three constellation panels asks for.
constexpr std::array ChallengesForConstellation{0, 3, 6};

const LoggerDataSO& Progress() { return DataManager::LoggerDataSO(); }

}  // namespace

// The cast here and the one in `GetDifficultyFromNumber` rely on each chapter's enumerator having
// the chapter's number as its value. Whatever is not a chapter gives 0.
int GetNumberFromDifficulty(DifficultyName difficulty) {
  const bool isChapter = difficulty >= DifficultyName::Chapter1 && difficulty <= DifficultyName::Chapter6;
  return isChapter ? static_cast<int>(difficulty) : 0;
}

DifficultyName GetDifficultyFromNumber(int number) {
  if (number == 0) return DifficultyName::Tutorial;
  return number >= 1 && number <= ChapterCount ? static_cast<DifficultyName>(number) : DifficultyName::None;
}

RunModName GetNewModForDifficulty(DifficultyName difficulty) {
  switch (difficulty) {
    case DifficultyName::Chapter2: return RunModName::LockedSlots;
    case DifficultyName::Chapter3: return RunModName::CursedShop;
    case DifficultyName::Chapter4: return RunModName::ShuffledAndStrongerPilots;
    case DifficultyName::Chapter5: return RunModName::Scarcity;
    case DifficultyName::Chapter6: return RunModName::TrueEnding;
    default: return RunModName::None;
  }
}

bool IsDifficultyUnlocked(DifficultyName difficulty) {
  return IsDifficultyUnlocked(GetNumberFromDifficulty(difficulty));
}

bool IsDifficultyUnlocked(int diffNumber) {
  // The upper bound holds in `UnlockAllMode` too, so a number past the last chapter is never
  // unlocked.
  return diffNumber <= ChapterCount &&
         (Progress().UnlockAllMode || Progress().CurrentMaxUnlockedDifficulty >= diffNumber);
}

DifficultyName GetMaxUnlockedDifficulty() {
  if (Progress().UnlockAllMode) return DifficultyName::Chapter6;
  // Without the cap, a recorded number past `ChapterCount` would come back as `None`.
  return GetDifficultyFromNumber(std::min(Progress().CurrentMaxUnlockedDifficulty, ChapterCount));
}

int GetMissionCommanderRequirements(DifficultyName difficulty) {
  if (difficulty == DifficultyName::Chapter1) return 1;
  return difficulty == DifficultyName::Chapter6 ? 3 : 2;
}

// `UnlockAllMode` opens the last chapter but does not stand in for the tutorial.
bool IsConstellationsUnlocked() { return Progress().IsTutorialComplete && IsDifficultyUnlocked(ChapterCount); }

bool IsConstellationLocked(int constellationIndex) {
  // Guards the array access below; an index outside the panels counts as not locked. Panel 1 is
  // locked at 2 completed challenges and opens at 3.
  const bool isPanel = constellationIndex >= 0 && constellationIndex < std::ssize(ChallengesForConstellation);
  return isPanel && !Progress().UnlockAllMode &&
         Progress().GetCompletedChallengeCount() < ChallengesForConstellation[constellationIndex];
}

}  // namespace Trovane::ContentGetter
