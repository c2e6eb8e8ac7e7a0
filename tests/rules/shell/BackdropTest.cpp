/*
 * Runs seeds 0 to 199 through Backdrop::ForCurrentSeed, which reads the seed from the shared
 * Progress() record, so the test sets it there before each pair of calls.
 */
#include <set>
#include <utility>

#include "rules/shell/Backdrop.h"
#include "support/SavesFixture.h"

namespace Trovane {
namespace {

using BackdropTest = SavesFixture;

TEST_F(BackdropTest, TheSameSeedGivesTheSameBackdropAndEveryOneComesUp) {
  std::set<std::pair<int, int>> seen;
  for (int seed = 0; seed < 200; ++seed) {
    Progress().CurrentSeed = seed;
    const Backdrop::Pick pick = Backdrop::ForCurrentSeed(4, 8);
    ASSERT_TRUE(pick.Background >= 0 && pick.Background < 4 && pick.Overlay >= 0 && pick.Overlay < 8);
    const Backdrop::Pick again = Backdrop::ForCurrentSeed(4, 8);
    EXPECT_EQ(std::pair(pick.Background, pick.Overlay), std::pair(again.Background, again.Overlay));
    seen.emplace(pick.Background, pick.Overlay);
  }
  // The set drops repeated pairs, so 32 means that each of the 4 × 8 combinations came up at least
  // once.
  EXPECT_EQ(seen.size(), 32U);
}

}  // namespace
}  // namespace Trovane
