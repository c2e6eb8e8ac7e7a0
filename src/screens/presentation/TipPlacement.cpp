/*
 * Looks up, for a tip, the fixed centre of its box and the rectangle it talks about, which is
 * measured from the encounter layout's places and so follows them when they move, while the box
 * centres do not.
 */
#include "screens/presentation/TipPlacement.h"

#include "screens/presentation/EncounterLayout.h"

namespace Trovane {
namespace {

// Stretches the first bounds to both corners of the last, so the result covers both places and
// whatever lies between them, in either order.
Rect Spanning(const EncounterLayout::Place& first, const EncounterLayout::Place& last) {
  return first.Bounds().Including(last.Bounds().Min).Including(last.Bounds().Max);
}

}  // namespace

// One layout serves every window here, so no tip or frame is raised for a tall phone's screen.
TipPlacement PlacementOf(TipName tip, int rowCount) {
  using namespace EncounterLayout;
  using enum TipName;
  // Heights grow upwards: 232 stands above -255.
  constexpr Vec2 OverBoard{0, 232};
  constexpr Vec2 UnderBoard{0, -255};
  constexpr Vec2 OverPanel{0, -32};
  constexpr Vec2 UnderArtifacts{0, 76};
  // Columns count from 0, so `column(4)` frames the fifth, from its dice preview to its tile in
  // row 0.
  const auto column = [rowCount](int x) { return Spanning(DicePreview(x), Tile({x, 0}, rowCount)); };

  switch (tip) {
    // Two opposite corner tiles are enough to frame rows 0 and 1 across the full width.
    case Tip02: return {OverBoard, Spanning(Tile({0, 0}, rowCount), Tile({ColumnCount - 1, 1}, rowCount))};
    case Tip03: return {UnderBoard, Spanning(DicePreview(0), DicePreview(ColumnCount - 1))};
    case Tip04:
    case Tip05:
    case TipExponent: return {{80, 200}, ScorePanel.Bounds()};
    case Tip06:
    case Tip10:
    case Tip11:
    case Tip16:
    case TipUnspent:
    case TipRerollFrozen:
    case TipLegendary: return {OverPanel, BottomPanel.Bounds()};
    case Tip07: return {{110, 120}, column(4)};
    case Tip08: return {{-55, 120}, column(2)};
    case Tip09: return {{372, -110}, LaunchButton.Bounds()};
    case Tip12: return {{-160, 236}, ColumnArtifact(4).Bounds()};
    case Tip13: return {{-360, -62}, BudgeButton.Bounds()};
    case Tip14: return {{-160, -240}, RerollButton.Bounds()};
    case Tip15: return {{0, 110}, Spanning(BottomPanel, Tile({ColumnCount - 1, 0}, rowCount))};
    case TipHeart: return {{-80, 110}, Commander.Bounds()};
    case TipPilot1:
    case TipPilotDice:
    case TipPilotGaru: return {{80, -40}, Opponent.Bounds()};
    case TipPilot2: return {{-80, 10}, Spanning(Power(1), Power(3))};
    case TipPilotXenn:
    case TipTrigger: return {UnderArtifacts, Spanning(ColumnArtifact(0), ColumnArtifact(ColumnCount - 1))};
    case TipPause: return {{-280, 250}, PauseButton.Bounds()};
    // A tip with no case keeps the struct's defaults: a box at {0, 40} and no highlight.
    default: return {};
  }
}

}  // namespace Trovane
