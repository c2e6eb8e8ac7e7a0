/*
 * Settles which pilot comes in which act, from the choice and two options of the setup. Chance
 * enters only through the generator passed in, so a generator in the same state gives the same
 * order.
 */
#include "rules/core/RunSetup.h"

#include "rules/core/RandomPicks.h"

namespace Trovane {
namespace {

using enum PilotName;

std::vector<PilotName> DrawChapterXPilots(bool removeHardPilots, Random& random) {
  std::vector pool{Hali, Iris, Max, Min, Noel, Roxy, Sura, Zeke};
  if (!removeHardPilots) pool.insert(pool.end(), {Shun, Xenn});
  auto pilots = PickRandom(pool, 3, random);
  if (!removeHardPilots) pilots = Randomize(pilots, random);
  // Added after the draw and the shuffle, so that Star comes last whatever the lot gives.
  pilots.push_back(Star);
  return pilots;
}

}  // namespace

std::vector<PilotName> ShuffleAllPilots(bool removeHardPilots, Random& random) {
  std::vector pool{Garu, Hali, Iris, Kaia, Max, Min, Noel, Roxy, Shun, Sura, Xenn, Zeke};
  if (removeHardPilots) {
    for (const PilotName hardPilot : {Garu, Shun, Xenn}) std::erase(pool, hardPilot);
  }
  return Randomize(pool, random);
}

std::vector<PilotName> DrawPilotOrder(const RunSetup& setup, Random& random) {
  const RunChoice& choice = setup.Choice;
  // Challenges with an order of their own are tested before the switch, where the difficulty
  // Challenge would fall to the default and its full shuffle.
  if (choice.CurrentDifficulty == DifficultyName::Chapter6 || choice.IsChallenge(ChallengeName::UltimateEnding)) {
    return {Bud, setup.ReplaceTippy ? Garu : Tippy, RoboMin, Star};
  }
  if (choice.IsChallenge(ChallengeName::ChapterX)) return DrawChapterXPilots(setup.RemoveHardPilots, random);

  switch (choice.CurrentDifficulty) {
    case DifficultyName::Tutorial:
    case DifficultyName::Chapter1: return {Roxy, Noel, Zeke, Min};
    case DifficultyName::Chapter2: return {Shun, Hali, Kaia, Max};
    case DifficultyName::Chapter3: return {Iris, Garu, Sura, Xenn};
    default: return ShuffleAllPilots(setup.RemoveHardPilots, random);
  }
}

}  // namespace Trovane
