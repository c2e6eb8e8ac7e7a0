#pragma once

#include "rules/core/Coord.h"
#include "stage/Geometry.h"

/// Where everything stands on the encounter screen, in canvas units.
namespace Trovane::EncounterLayout {

struct Place {
  Vec2 Center;
  Vec2 Size;

  Rect Bounds() const { return Rect::Around(Center, Size); }
};

// The middle, from the top down.

inline constexpr float ColumnPitch = 110;
constexpr float ColumnX(int column) { return (static_cast<float>(column) - 2.5F) * ColumnPitch; }
constexpr Place ColumnArtifact(int column) { return {{ColumnX(column), 264}, {92, 118}}; }

/// The Grandmaster's four rows stand closer together than the usual three. No commander moves or shrinks the board or
/// the artifact row: the closer pitch (0.9 of the four rows' 80) does what that shrinking did, and the Phantom's marks
/// fit inside each column's dice strip, so its board keeps the usual size and place.
constexpr float RowPitch(int rowCount) { return rowCount > 3 ? 72 : 90; }
/// Where the middle of the rows lies. Four rows rise above the usual three, but by less than their closer pitch would
/// ask (72 and 24 here, not 80 and 40), or their top row would reach the column artifacts.
constexpr float RowsMiddle(int rowCount) { return rowCount > 3 ? 64 : 40; }
/// The rows are spread evenly about their middle, as the columns are about the screen's.
constexpr Place Tile(Coord cell, int rowCount) {
  const float pitch = RowPitch(rowCount);
  const float fromMiddle = static_cast<float>(cell.y + 1) - static_cast<float>(rowCount + 1) / 2;
  return {{ColumnX(cell.x), RowsMiddle(rowCount) + pitch * fromMiddle}, {ColumnPitch - 8, pitch - 8}};
}
inline constexpr Place Board{{0, 49}, {660, 288}};
constexpr Place DicePreview(int column) { return {{ColumnX(column), -119}, {106, 40}}; }

/// The dice tray, the shop and the other sliding panels.
inline constexpr Place BottomPanel{{0, -260}, {660, 200}};
/// The turn's score and multiplier lie behind those panels, and show when they leave or half hide.
inline constexpr Place ScoreBoard{{0, -230}, {660, 140}};

// The left column.

inline constexpr Place PauseButton{{-588, 308}, {56, 56}};
inline constexpr Place ConstellationButton{{-524, 308}, {56, 56}};
inline constexpr Place ShopTokens{{-427, 308}, {122, 56}};
inline constexpr Place Commander{{-491, 111}, {250, 314}};
inline constexpr Vec2 PowerSize{54, 62};
/// The commander's own power comes first, then the three that are won from pilots.
constexpr Place Power(int place) { return {{-578 + 58 * static_cast<float>(place), -3}, PowerSize}; }
/// The Overseer's pair stand on either side of the portrait.
constexpr Place OverseerPower(int side) { return {{side == 0 ? -578.0F : -404.0F, 200}, PowerSize}; }
inline constexpr Place RunMods{{-491, -103}, {250, 100}};
inline constexpr Place Abilities{{-491, -248}, {250, 176}};
inline constexpr Place BudgeButton{{-527, -206}, {154, 68}};
inline constexpr Place RerollButton{{-527, -286}, {154, 68}};
/// Where the budge and reroll buttons draw their icons, from their centres.
inline constexpr Vec2 TokenButtonIcon{-26, 13};
inline constexpr Place MiniDice{{-409, -248}, {66, 152}};

// The right column.

inline constexpr Place ScorePanel{{491, 211}, {250, 250}};
inline constexpr Place Map{{491, 62}, {250, 36}};
/// The tribute's planet, or in its stead the pilot's or the final boss's panel.
inline constexpr Place Opponent{{491, -85}, {250, 246}};
/// The stop button takes its place during an endless scoring.
inline constexpr Place LaunchButton{{491, -276}, {250, 108}};

}  // namespace Trovane::EncounterLayout
