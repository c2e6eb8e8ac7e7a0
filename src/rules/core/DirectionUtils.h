#pragma once

#include <array>

#include "rules/core/Coord.h"
#include "rules/core/Direction.h"
#include "rules/core/Random.h"

namespace Trovane::DirectionUtils {

/// A free vector in the board's plane, such as the tilt of a stick. Up is positive.
struct Vector {
  float x = 0;
  float y = 0;

  bool operator==(const Vector&) const = default;
};

constexpr std::array<Direction, 8> GetAllDirections() {
  using enum Direction;
  return {W, N, E, S, NW, NE, SE, SW};
}

constexpr std::array<Direction, 4> GetCardinalDirections() {
  using enum Direction;
  return {W, N, E, S};
}

constexpr std::array<Direction, 4> GetDiagonalDirections() {
  using enum Direction;
  return {NW, NE, SE, SW};
}

constexpr bool IsCardinal(Direction direction) { return static_cast<unsigned>(direction) < 4; }

Coord CoordInDirection(Direction direction);
Vector UnitVector(Direction direction);
std::array<Vector, 4> GetCardinalUnitVectors();
/// In degrees, counter-clockwise from the right.
float ConvertDirectionToAngle(Direction direction);

Direction InvertDirection(Direction direction);
/// An eighth of a turn.
Direction RotateLeft(Direction direction);
Direction RotateRight(Direction direction);
Direction GetRandomCardinalDirection(Random& random);

/// The direction that best matches the vector. A tie goes to the earlier one in the lists above.
Direction ConvertVectorToDirection(Vector vector);
Direction ConvertVectorToCardinalDirection(Vector vector);
Coord GetClosestCardinalUnitVector(Vector vector);
constexpr bool IsVectorCardinal(Vector vector) { return (vector.x == 0) != (vector.y == 0); }

}  // namespace Trovane::DirectionUtils
