/*
 * Builds the list of modifiers for a new run. The Challenge difficulty takes the challenge's base
 * set, plus random ones for the two daily kinds; any other difficulty is treated as a chapter and
 * gathers modifiers step by step.
 */
#include "rules/encounter/RunMods.h"

#include <algorithm>
#include <iterator>

#include "rules/core/DataManager.h"
#include "rules/core/Random.h"
#include "rules/encounter/ContentGetter.h"

namespace Trovane {
namespace {

std::vector<RunModName> GetChallengeMods(ChallengeName challenge) {
  std::vector<RunModName> mods = ContentGetter::GetChallengeBaseRunMods(challenge);
  // The seed is the day of the month alone, so within one kind of daily the draws start from the
  // same state on that day.
  Random daily(DataManager::DayOfMonth());
  if (challenge == ChallengeName::Daily) {
    std::ranges::copy(ContentGetter::GetRandomDailyRunMods(daily), std::back_inserter(mods));
  } else if (challenge == ChallengeName::DailyMultiverse) {
    std::ranges::copy(ContentGetter::GetRandomDailyMultiverseRunMods(daily), std::back_inserter(mods));
  }
  return mods;
}

std::vector<RunModName> GetChapterMods(DifficultyName difficulty) {
  std::vector<RunModName> mods;
  // The bound is inclusive: chapter 3 collects from 1, 2 and 3 in that order, leaving out chapters
  // that add None.
  for (int chapter = 1; chapter <= ContentGetter::GetNumberFromDifficulty(difficulty); ++chapter) {
    const RunModName mod = ContentGetter::GetNewModForDifficulty(ContentGetter::GetDifficultyFromNumber(chapter));
    if (mod != RunModName::None) mods.push_back(mod);
  }
  return mods;
}

}  // namespace

std::vector<RunModName> GetStartingRunMods(const RunChoice& choice) {
  return choice.CurrentDifficulty == DifficultyName::Challenge ? GetChallengeMods(choice.CurrentChallenge)
                                                               : GetChapterMods(choice.CurrentDifficulty);
}

}  // namespace Trovane
