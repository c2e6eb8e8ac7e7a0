/*
 * Works out which guide pages are open, and whether to draw attention to them, from the profile's
 * record, which is read afresh on each call. Pages count from 0.
 */
#include "rules/shell/StrategyGuide.h"

#include <algorithm>
#include <iterator>

#include "rules/core/DataManager.h"

namespace Trovane::StrategyGuide {
namespace {

constexpr int FreePages = 5;
constexpr int MostPagesWithBadge = 10;

/// The count of runs comes from a file, and may be anything.
int EarnedPageCount() {
  // Three runs give 5 + 3 = 8 pages; a negative count gives 5, and seven or more give 12.
  return FreePages + std::clamp(DataManager::LoggerDataSO().RunsPlayed, 0, PageCount - FreePages);
}

}  // namespace

bool IsOffered() { return DataManager::LoggerDataSO().IsTutorialComplete; }

int UnlockedPageCount() { return DataManager::LoggerDataSO().UnlockAllMode ? PageCount : EarnedPageCount(); }

bool IsPageLocked(int page) { return page >= UnlockedPageCount(); }

int NextPage(int page) { return page + 1 < UnlockedPageCount() ? page + 1 : 0; }

int PreviousPage(int page) { return page > 0 ? page - 1 : UnlockedPageCount() - 1; }

bool IsPageRead(int page) { return DataManager::LoggerDataSO().SeenGuidePages.contains(page); }

void MarkPageRead(int page) { DataManager::LoggerDataSO().SeenGuidePages.insert(page); }

// Measured against the earned pages, so those that only UnlockAllMode opens bring no badge.
bool HasNews() {
  const auto read = std::ssize(DataManager::LoggerDataSO().SeenGuidePages);
  return read < EarnedPageCount() && read <= MostPagesWithBadge;
}

}  // namespace Trovane::StrategyGuide
