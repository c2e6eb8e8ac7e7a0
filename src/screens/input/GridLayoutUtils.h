#pragma once

#include <cstddef>
#include <span>

namespace Trovane {

class AViewItem;

namespace GridLayoutUtils {

/// Links items that fill rows from the top left to their neighbours. From above the gap in a short last row, down leads
/// to the last item. Links that would leave the grid stay as they are. The arithmetic of rows lives in here alone, and
/// no screen stacks grids that must be linked to one another, so there is no call that links a list of grids.
void CreateNavigationLinksWithinGrid(std::span<AViewItem* const> viewItems, std::size_t itemsPerRow);

inline void LinkRow(std::span<AViewItem* const> viewItems) {
  CreateNavigationLinksWithinGrid(viewItems, viewItems.size());
}
inline void LinkColumn(std::span<AViewItem* const> viewItems) { CreateNavigationLinksWithinGrid(viewItems, 1); }

}  // namespace GridLayoutUtils
}  // namespace Trovane
