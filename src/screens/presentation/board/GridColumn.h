#pragma once

#include <vector>

#include "stage/Node.h"

namespace Trovane {

class DiceIndicator;
class GridView;
class TileView;

/// One column of the board: its tiles, the dice under it, its light, and the honey or the trap that lies on it.
/// Its origin is the canvas's.
class GridColumn : public Node {
 public:
  /// `index` counts from 0.
  GridColumn(GridView& grid, int index);

  /// From the bottom up.
  const std::vector<TileView*>& TileViews() const { return _tileViews; }
  DiceIndicator& Indicator() const { return _indicator; }

  void ShowDicePower();
  void SetDicePower(int dicePower);
  /// Lights its built tiles while it scores.
  void SetDicePowerTriggering(bool isScoring);
  void SetHoney(bool hasHoney);
  void SetTrap(bool isTrapped) { _trap.SetActive(isTrapped); }
  /// Bops to the music.
  void Pulse(float delay);

 private:
  void SweepShine(float height);

  GridView& _grid;
  Rect _bounds;  // Of its tiles.
  Node& _powerGlow;
  std::vector<TileView*> _tileViews;
  Node& _scoringGlow;
  Node& _shine;
  Node& _honey;
  Node& _trap;
  DiceIndicator& _indicator;
};

}  // namespace Trovane
