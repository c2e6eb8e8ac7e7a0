/*
 * Checks how the number of runs opens guide pages, how paging wraps at the last open one, and when
 * the guide stops calling for attention.
 */
#include "rules/shell/StrategyGuide.h"
#include "support/SavesFixture.h"

namespace Trovane {
namespace {

using StrategyGuideTest = SavesFixture;

TEST_F(StrategyGuideTest, PagesOpenWithRunsAndPagingWrapsWithinThem) {
  // Pages count from zero, so with 5 unlocked the last open page is 4, page 5 is locked, and the
  // page after 4 is 0.
  struct Case {
    int RunsPlayed;
    bool IsUnlockAll;
    int Unlocked;
  };
  for (const auto [runsPlayed, isUnlockAll, unlocked] :
       {Case{0, false, 5}, Case{3, false, 8}, Case{40, false, 12}, Case{0, true, 12}}) {
    Progress().RunsPlayed = runsPlayed;
    Progress().UnlockAllMode = isUnlockAll;
    EXPECT_EQ(StrategyGuide::UnlockedPageCount(), unlocked) << runsPlayed;
    EXPECT_FALSE(StrategyGuide::IsPageLocked(unlocked - 1));
    EXPECT_TRUE(StrategyGuide::IsPageLocked(unlocked));
    EXPECT_EQ(StrategyGuide::NextPage(unlocked - 1), 0);
    EXPECT_EQ(StrategyGuide::NextPage(0), 1);
    EXPECT_EQ(StrategyGuide::PreviousPage(0), unlocked - 1);
    EXPECT_EQ(StrategyGuide::PreviousPage(unlocked - 1), unlocked - 2);
  }
}

TEST_F(StrategyGuideTest, TheButtonCallsUntilTheOpenPagesAreReadOrElevenAre) {
  Progress().RunsPlayed = 1;
  for (int page = 0; page < 5; ++page) StrategyGuide::MarkPageRead(page);
  EXPECT_TRUE(StrategyGuide::HasNews());
  // One run opens six pages, 0 to 5. Page 11 is still locked, but it makes six pages read, and the
  // number is what counts.
  StrategyGuide::MarkPageRead(11);
  EXPECT_FALSE(StrategyGuide::HasNews());

  Progress().RunsPlayed = 30;
  // Six pages were read above, so these four make ten; page 9 is the eleventh and ends the call.
  for (int page = 5; page < 9; ++page) StrategyGuide::MarkPageRead(page);
  EXPECT_TRUE(StrategyGuide::HasNews());
  StrategyGuide::MarkPageRead(9);
  EXPECT_FALSE(StrategyGuide::HasNews());
}

}  // namespace
}  // namespace Trovane
