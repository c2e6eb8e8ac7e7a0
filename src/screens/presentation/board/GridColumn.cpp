/*
 * Builds a column's tiles, lights and markers at fixed places on the canvas, then animates them on
 * request. The tiles' rectangle is measured once, during construction, and most of the other parts
 * are placed from it. The lights, honey, trap and indicator start unseen, and the setters bring
 * them in. The setters for the glow, the scoring light and the honey first stop or finish the
 * tweens already running on that part, so an old animation does not fight the new one.
 */
#include "screens/presentation/board/GridColumn.h"

#include <algorithm>

#include "rules/encounter/EncounterController.h"
#include "screens/common/Theme.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/board/DiceIndicator.h"
#include "screens/presentation/board/GridView.h"
#include "screens/presentation/board/TileView.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr float ShineHeight = 30;

constexpr PanelStyle PowerGlowStyle{
    .Fill = Palette::Attack.WithAlpha(0), .FillBottom = Palette::Attack.WithAlpha(0.42F), .Radius = 10};
constexpr PanelStyle ScoringGlowStyle{.Fill = Palette::Gold.WithAlpha(0.12F),
                                      .FillBottom = Palette::Gold.WithAlpha(0.4F),
                                      .Radius = 14,
                                      .Border = 3,
                                      .BorderColor = Palette::Gold};
constexpr PanelStyle HoneyStyle{
    .Fill = Palette::GoldShade.WithAlpha(0.45F), .FillBottom = Palette::GoldShade.WithAlpha(0.08F), .Radius = 12};

// Runs from the bottom row's lower corner to the top row's upper one, with a margin of 3 all
// round: a tile of 100 by 80 gives a half size of 53 by 43.
Rect BoundsOf(const GridView& grid, int column) {
  const Vec2 half = grid.TileSize() / 2.0F + 3.0F;
  return {grid.GridCoordToPosition({column, 0}) - half, grid.GridCoordToPosition({column, grid.RowCount() - 1}) + half};
}

// Rows are added in order, so a tile's index is its row; GridView::FindTileView relies on this
// when it indexes by cell.y.
std::vector<TileView*> AddTiles(Node& parent, GridView& grid, int column) {
  std::vector<TileView*> tiles;
  tiles.reserve(grid.RowCount());
  for (int row = 0; row < grid.RowCount(); ++row) tiles.push_back(&parent.Add<TileView>(grid, Coord{column, row}));
  return tiles;
}

/// A beam from the dice up through the tiles.
Node& AddPowerGlow(Node& parent, Rect bounds, int column) {
  // The rectangle came by value, so stretching it down to the dice leaves the column's own bounds
  // alone.
  bounds.Min.y = EncounterLayout::DicePreview(column).Bounds().Min.y;
  return parent.Add<Panel>(PowerGlowStyle).Sized(bounds.Size()).At(bounds.Center()).Faded(0);
}

// The pivot on the top edge makes the honey run down from there as it scales up from 0.
Node& AddHoney(Node& parent, const Rect& bounds) {
  Node& honey = parent.Add<Panel>(HoneyStyle).Sized(bounds.Size()).Pivoted(Align::Top).At(bounds.Point(Align::Top));
  honey.Add<Image>("board/HoneyDrip").Dock(Align::Top, {0, 3});
  return honey.Named("Honey").Scaled(0);
}

}  // namespace

// Members are initialised in the order of their declaration, so _bounds must stay declared ahead
// of the parts that are placed from it. The trap goes into the grid's invader layer, which
// therefore has to exist before any column is built. The indicator gets index + 1 because dice
// faces count from 1.
GridColumn::GridColumn(GridView& grid, int index)
    : _grid(grid),
      _bounds(BoundsOf(grid, index)),
      _powerGlow(AddPowerGlow(*this, _bounds, index)),
      _tileViews(AddTiles(*this, grid, index)),
      _scoringGlow(Add<Panel>(ScoringGlowStyle).Pivoted(Align::Bottom).At(_bounds.Point(Align::Bottom)).Faded(0)),
      _shine(Add<Panel>(Look::Light(Color::White, 16)).Sized({_bounds.Size().x - 16, ShineHeight}).Faded(0)),
      _honey(AddHoney(*this, _bounds)),
      _trap(grid.InvaderLayer().Add<Image>("board/Trap").At(_bounds.Point(Align::Bottom) + Vec2{0, 12}).Hidden()),
      _indicator(Add<DiceIndicator>(index + 1).At(EncounterLayout::DicePreview(index).Center).Scaled(0)) {
  _trap.Named("Trap").Order = 1;
}

void GridColumn::ShowDicePower() { _indicator.TweenScale(1, 0.5F).Ease(OutBack); }

void GridColumn::SetDicePower(int dicePower) {
  if (!_indicator.SetDicePower(dicePower)) return;
  _powerGlow.KillTweens();
  // The glow is either on or off: a power of 1 lights it as fully as a power of 30.
  _powerGlow.TweenAlpha(dicePower > 0 ? 1 : 0, 0.5F);
}

void GridColumn::SetDicePowerTriggering(bool isScoring) {
  _indicator.SetScoring(isScoring);
  _scoringGlow.CompleteTweens();
  _scoringGlow.TweenAlpha(isScoring ? 1 : 0, 0.3F);
  if (!isScoring) {
    _shine.CompleteTweens();
    return;
  }
  // Built tiles are counted, not located: with a row pitch of 100, two built tiles light the
  // lowest 200 units, whichever rows they stand in. The count is taken when scoring starts, so a
  // tile built later does not stretch the light.
  const auto builtTiles = static_cast<float>(std::ranges::count_if(_tileViews, &TileView::IsShownBuilt));
  const float height = builtTiles * EncounterLayout::RowPitch(_grid.RowCount());
  _scoringGlow.Sized({_bounds.Size().x, height});
  if (builtTiles > 0) SweepShine(height);  // With no tile built, there is nothing for the shine to run up.
}

void GridColumn::SweepShine(float height) {
  // Only half of the speed-up reaches the shine: a SpeedUp of 1 gives 1.3 seconds, and 0.5 gives
  // 0.975 rather than 0.65.
  const float seconds = 1.3F * (1 - 0.5F * (1 - _grid.Encounter().SpeedUp));
  _shine.KillTweens();
  _shine.At(_bounds.Point(Align::Bottom) + Vec2{0, ShineHeight / 2}).Faded(0.5F);
  // Half the shine's height is taken off at both ends to keep it within the lit part: for a height
  // of 200, its centre climbs from 15 to 185 above the bottom.
  _shine.TweenMoveY(_bounds.Min.y + height - ShineHeight / 2, seconds);
  _shine.TweenAlpha(0, seconds);
}

void GridColumn::SetHoney(bool hasHoney) {
  _honey.CompleteTweens();
  if (hasHoney) {
    _honey.TweenScale(1, 0.3F).Ease(OutBack);
    return;
  }
  // The sparks are the honey's vanishing animation, drawn by code.
  _honey.TweenFlash(0.8F, 0.05F).OnComplete([this] {
    // Scale and flash both go back to 0, so the next honey grows from nothing and does not appear
    // already whitened.
    _honey.Scaled(0).Effects.Flash = 0;
    Sparkle(*this, _bounds.Point(Align::Top), Palette::GoldShade, 24, 300);
  });
}

// Dice and tiles share one delay, so the column bops as a whole; the stagger between columns comes
// from the caller.
void GridColumn::Pulse(float delay) {
  _indicator.Pulse(delay);
  for (TileView* tile : _tileViews) tile->Pulse(delay);
}

}  // namespace Trovane
