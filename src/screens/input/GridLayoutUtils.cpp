/*
 * Links the items of a grid to the neighbours they have, by index arithmetic.
 */
#include "screens/input/GridLayoutUtils.h"

#include <algorithm>

#include "screens/input/ViewItem.h"

namespace Trovane::GridLayoutUtils {

// `itemsPerRow` may be 0 only when there are no items, as in `LinkRow` with an empty span.
void CreateNavigationLinksWithinGrid(std::span<AViewItem* const> viewItems, std::size_t itemsPerRow) {
  for (std::size_t index = 0; index < viewItems.size(); ++index) {
    const std::size_t last = viewItems.size() - 1;
    const std::size_t row = index / itemsPerRow;
    const std::size_t column = index % itemsPerRow;
    AViewItem& item = *viewItems[index];
    if (column > 0) item.LeftNav = viewItems[index - 1];
    if (column + 1 < itemsPerRow && index < last) item.RightNav = viewItems[index + 1];
    if (row > 0) item.UpNav = viewItems[index - itemsPerRow];
    // Of 5 items, 3 to a row, item 2 leads down to min(5, 4) = 4.
    if (row < last / itemsPerRow) item.DownNav = viewItems[std::min(index + itemsPerRow, last)];
  }
}

}  // namespace Trovane::GridLayoutUtils
