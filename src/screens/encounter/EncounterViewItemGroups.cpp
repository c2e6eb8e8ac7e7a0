#include "screens/encounter/EncounterViewItemGroups.h"

#include <algorithm>

#include "rules/encounter/EncounterController.h"
#include "screens/presentation/BottomPanelView.h"
#include "screens/presentation/EncounterView.h"

namespace Trovane {

std::vector<Coord> GridViewItemGroup::NavigableCells() const {
  const GridModel& grid = _view.Encounter().Model().GridModel;
  std::vector<Coord> cells = grid.BuiltCoords;
  // The view's list of picks stands for each tile's own highlight flag, so the tiles keep none.
  for (const Coord cell : grid.GetAllCoords()) {
    if (!grid.IsCoordBuilt(cell) && _view.IsSelectionHighlighted(cell)) cells.push_back(cell);
  }
  return cells;
}

std::vector<AViewItem*> GridViewItemGroup::Tiles(const std::vector<Coord>& cells) const {
  std::vector<AViewItem*> tiles;
  for (const Coord cell : cells) {
    if (AViewItem* tile = _view.FindViewItem(cell)) tiles.push_back(tile);
  }
  return tiles;
}

AViewItem* GridViewItemGroup::GetEntry(const AViewItem& current, Coord /*step*/) const {
  return NearestItem(Tiles(NavigableCells()), current.WorldRect().Center());
}

std::vector<AViewItem*> BottomPanelViewItemGroup::Items() const {
  ABottomPanelView* panel = _view.ShownBottomPanel();
  std::vector<AViewItem*> items = panel != nullptr ? panel->FocusItems() : std::vector<AViewItem*>();
  std::erase_if(items, [](const AViewItem* item) { return !item->IsHoverable(); });
  return items;
}

// Only the panels of a turn's choices are entered this way; the result keeps to the nearest item.
AViewItem* BottomPanelViewItemGroup::GetEntry(const AViewItem& /*current*/, Coord step) const {
  switch (_view.Encounter().CurrentPhase()) {
    case Phase::Player:
    case Phase::Draft:
    case Phase::LegendaryDraft:
    case Phase::FinalBossDraft: break;
    default: return nullptr;
  }
  const std::vector<AViewItem*> items = Items();
  if (items.empty()) return nullptr;
  // The rewards are always entered at their first.
  const bool isAtFront = step.x > 0 || step.y > 0 || _view.Encounter().CurrentPhase() == Phase::LegendaryDraft;
  return isAtFront ? items.front() : items.back();
}

}  // namespace Trovane
