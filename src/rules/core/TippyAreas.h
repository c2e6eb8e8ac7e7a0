#pragma once

// Where the pilot Tippy sits (the model's `TippyArea`): she moves through the areas in turn and blocks what lies under
// her. Over the buttons she blocks nothing on the board: the dice tray refuses budges and rerolls instead.

namespace Trovane::TippyAreas {

/// Tippy is not on the board.
inline constexpr int None = -1;
/// The left and right three column artifacts.
inline constexpr int LeftSlots = 0;
inline constexpr int RightSlots = 1;
/// The left and right half of the two lowest rows of the grid.
inline constexpr int LeftCells = 2;
inline constexpr int RightCells = 3;
/// The budge and reroll buttons.
inline constexpr int Buttons = 4;
inline constexpr int Count = 5;

constexpr bool IsOnLeft(int area) { return area == LeftSlots || area == LeftCells; }

}  // namespace Trovane::TippyAreas
