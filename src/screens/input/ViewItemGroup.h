#pragma once

#include "screens/input/ViewItem.h"

namespace Trovane {

// No screen of ours lights several items up as one, so there is no group that hovers its members together.

/// Stands, at the end of a link, for a region whose items come and go. It is never focused itself.
class DynamicViewItemGroup : public AViewItem {
 public:
  DynamicViewItemGroup() { IsHittable = IsFocusable = false; }

  /// The item at the edge that a step from `current` arrives at: the step names the edge, a step right the left one.
  /// Null sends the step on to the nearest item that way. A region can always be entered, even while it is disabled,
  /// so there is no asking whether it may be.
  virtual AViewItem* GetEntry(const AViewItem& current, Coord step) const = 0;
};

}  // namespace Trovane
