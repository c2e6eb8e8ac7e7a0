/*
 * Picks a background and an overlay by index from a generator seeded with the current seed, so
 * equal seeds and counts give equal picks.
 */
#include "rules/shell/Backdrop.h"

#include "rules/core/DataManager.h"
#include "rules/core/Random.h"

namespace Trovane::Backdrop {

Pick PickWith(Random& random, int backgroundCount, int overlayCount) {
  Pick pick;
  // Keep this draw first: swapping the two would change the backdrop of a given seed.
  pick.Background = random.Next(backgroundCount);
  pick.Overlay = random.Next(overlayCount);
  return pick;
}

Pick ForCurrentSeed(int backgroundCount, int overlayCount) {
  Random random(DataManager::LoggerDataSO().CurrentSeed);
  return PickWith(random, backgroundCount, overlayCount);
}

}  // namespace Trovane::Backdrop
