#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "rules/core/Direction.h"

namespace Trovane {

class Archive;

/// The board has one column for each face of a die.
inline constexpr int ColumnCount = 6;

/// A cell: `x` is the column from the left and `y` the row from the bottom. Nothing here knows how large the board
/// is, so the neighbour lists can reach outside it. A cell is itself the board's integer vector, so there is nothing to
/// convert it to or from, and the origin is `Coord{}`, with no other name.
struct Coord {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(Coord, Coord) = default;
  friend constexpr Coord operator+(Coord a, Coord b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Coord operator-(Coord a, Coord b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Coord operator*(Coord coord, int factor) { return {coord.x * factor, coord.y * factor}; }
  friend constexpr Coord operator*(int factor, Coord coord) { return coord * factor; }

  static Coord Unit(Direction direction);

  static float Distance(Coord a, Coord b);
  static int ManhattanDistance(Coord a, Coord b);
  /// Cells that touch only at a corner are not adjacent.
  static bool AreAdjacent(Coord a, Coord b) { return ManhattanDistance(a, b) == 1; }
  static bool IsAdjacentToCoordInList(Coord target, std::span<const Coord> list);
  static constexpr bool AreInLine(Coord a, Coord b) { return a.x == b.x || a.y == b.y; }

  /// Left, right, below, above.
  static std::array<Coord, 4> GetAdjacentCoords(Coord coord);
  /// The adjacent cells, then the upper and the lower corners, each left before right.
  static std::array<Coord, 8> GetAdjacentAndDiagCoords(Coord coord);
  /// A rocket's blast: the cell itself, then its neighbours clockwise from above.
  static std::array<Coord, 5> GetRocketCoords(Coord coord);

  /// The step that lands nearest to `to`. A tie goes to the direction declared first.
  static Direction GetCardinalDirectionTowards(Coord from, Coord to);
  static Direction GetDirectionTowards(Coord from, Coord to);

  /// In degrees, counter-clockwise from the right.
  static float GetAngleToCoord(Coord source, Coord dest);
  /// The short way round, so 0 to 180.
  static float GetDeltaBetweenAngles(float a, float b);
  /// Positive when the corners run counter-clockwise.
  static float TriangleArea(Coord a, Coord b, Coord c);
  static Coord GetCoordCenterOfMass(std::span<const Coord> list);

  std::string ToString() const;
  void Serialize(Archive& archive);
};

}  // namespace Trovane

template <>
struct std::hash<Trovane::Coord> {
  std::size_t operator()(Trovane::Coord coord) const noexcept {
    return static_cast<unsigned>(coord.x) * static_cast<unsigned>(-1521134295) + static_cast<unsigned>(coord.y) +
           1809320515U;
  }
};
