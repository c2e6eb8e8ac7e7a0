#pragma once

namespace Trovane {
class Random;
}

/// Which backdrop lies behind the scenes.
namespace Trovane::Backdrop {

struct Pick {
  int Background = 0;
  int Overlay = 0;
};

/// One draw for the background, then one for the overlay.
Pick PickWith(Random& random, int backgroundCount, int overlayCount);
/// Every scene shows the same backdrop until a run ends or is abandoned, which deals a new seed.
Pick ForCurrentSeed(int backgroundCount, int overlayCount);

}  // namespace Trovane::Backdrop
