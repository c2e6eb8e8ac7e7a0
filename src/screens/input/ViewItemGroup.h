#pragma once

#include <vector>

#include "screens/input/ViewItem.h"

namespace Trovane {

/// Lights up other items for as long as it is hovered.
class ViewItemGroup : public AViewItem {
 public:
  std::vector<Handle<AViewItem>> GroupedViewItems;

  void OnHoverEnter() override { TellMembers(&AViewItem::OnHoverEnter); }
  void OnHoverExit() override { TellMembers(&AViewItem::OnHoverExit); }

 private:
  void TellMembers(void (AViewItem::*hook)()) const {
    for (const auto& item : GroupedViewItems) {
      if (item) (*item.*hook)();
    }
  }
};

/// Stands, at the end of a link, for a region whose items come and go. It is never focused itself.
class DynamicViewItemGroup : public AViewItem {
 public:
  DynamicViewItemGroup() { IsHittable = IsFocusable = false; }

  /// The item at the edge that a step from `current` arrives at. Null sends the step on to the backups.
  virtual AViewItem* GetEntry(const AViewItem& current, Coord step) const = 0;
};

}  // namespace Trovane
