#pragma once

/// Which pages of the strategy guide are open, and which have been read.
namespace Trovane::StrategyGuide {

inline constexpr int PageCount = 12;

/// The menus offer the guide once the tutorial is over.
bool IsOffered();
/// Pages open from the front: five at once, and one more for each run played.
int UnlockedPageCount();
bool IsPageLocked(int page);
/// Paging wraps round within the unlocked pages.
int NextPage(int page);
int PreviousPage(int page);
bool IsPageRead(int page);
void MarkPageRead(int page);
/// Whether the button that opens the guide should call for attention. It gives up on a reader of eleven pages.
bool HasNews();

}  // namespace Trovane::StrategyGuide
