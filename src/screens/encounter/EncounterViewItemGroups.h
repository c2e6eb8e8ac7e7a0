#pragma once

#include <vector>

#include "screens/input/ViewItemGroup.h"

namespace Trovane {

class EncounterView;

/// The board, which keys enter at the navigable cell nearest to where they come from.
class GridViewItemGroup final : public DynamicViewItemGroup {
 public:
  explicit GridViewItemGroup(EncounterView& view) : _view(view) {}

  /// The built cells, and the unbuilt ones that a selection offers.
  std::vector<Coord> NavigableCells() const;
  /// The tiles of those cells that have a view.
  std::vector<AViewItem*> Tiles(const std::vector<Coord>& cells) const;

  AViewItem* GetEntry(const AViewItem& current, Coord step) const override;

 private:
  EncounterView& _view;
};

/// The bottom panel of the turn's phase: the dice, the draft's cards, the rewards or the final star cards. Keys enter
/// it at the end that faces them.
class BottomPanelViewItemGroup final : public DynamicViewItemGroup {
 public:
  explicit BottomPanelViewItemGroup(EncounterView& view) : _view(view) {}

  /// What keys can reach in the panel on show, from left to right.
  std::vector<AViewItem*> Items() const;

  AViewItem* GetEntry(const AViewItem& current, Coord step) const override;

 private:
  EncounterView& _view;
};

}  // namespace Trovane
