#pragma once

#include <optional>

#include "screens/presentation/EncounterViewItem.h"

namespace Trovane {

class EntityFigure;
struct EntityModel;
class GridView;
class TileView;

/// An invader on the board. It rides on its tile, which also takes the pointer for it.
class EntityView : public AEncounterViewItem {
 public:
  EntityView(GridView& grid, EntityID entity);

  EntityFigure& Figure() const { return _figure; }

  /// Drops it onto its cell from above, or launches it there from `source`.
  void OnCreate(Coord cell, std::optional<Coord> source);
  // The tweens end when it has arrived. There is no bump against a neighbour and back: no effect pushes an invader
  // into another cell.
  Tween MoveTo(Coord cell, float durationMult);
  Tween JumpTo(Coord cell);
  Tween FlashEntity();

  /// Wraps it in the mist of its cell's cloud, or lifts that mist, over `seconds`.
  void SetCloud(bool isCloud, float seconds);
  void UpdateShield();
  void UpdateShock();
  void UpdateChargeIcon();
  /// Rebuilds its tooltip, if that is on show.
  void UpdateEntityTooltip();

  /// Also tells its tooltip again, which a preview may have left telling the previewed figures.
  void ResetPreviews() override;
  /// A pick that names the invader marks its tile, which is where the player points.
  void SelectionHighlight() override;

 protected:
  bool HoverDisabledOverride() const override { return true; }

 private:
  const EntityModel& Model() const;
  /// Null while it is set aside.
  TileView* Tile() const;
  void UpdateView();
  /// Hands it to a cell's tile without moving it, and ends the journey that it was on.
  void SetOutFor(Coord cell);
  void Drop(Coord cell);
  void Launch(Coord cell);
  void LandAfterSpawn(bool isHeavy);
  void Land(Coord cell, bool isHeavy);
  void SetCloudOnArrival(Coord cell);

  GridView& _grid;
  EntityFigure& _figure;
  Node& _clouds;
  Tween _journey;
};

}  // namespace Trovane
