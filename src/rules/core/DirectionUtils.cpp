/*
 * Turns, converts and matches board directions by means of one table, in which the headings stand
 * an eighth of a turn apart. A heading's index in that table gives its step and its angle, and
 * adding to the index modulo eight turns it. Free vectors go the other way: they are compared with
 * the unit vector of each candidate, and the best aligned one wins.
 */
#include "rules/core/DirectionUtils.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

namespace Trovane::DirectionUtils {
namespace {

struct CompassPoint {
  Direction Heading;
  Coord Step;
};

/// Counter-clockwise from the right, an eighth of a turn apart.
constexpr std::array<CompassPoint, 8> Compass{{{Direction::E, {1, 0}},
                                               {Direction::NE, {1, 1}},
                                               {Direction::N, {0, 1}},
                                               {Direction::NW, {-1, 1}},
                                               {Direction::W, {-1, 0}},
                                               {Direction::SW, {-1, -1}},
                                               {Direction::S, {0, -1}},
                                               {Direction::SE, {1, -1}}}};

/// Every lookup by direction goes through here, so the turns fail on a number that is no direction with the same
/// error as the steps and the angles do; a standard error carries no parameter's name.
std::size_t CompassIndex(Direction direction) {
  // Searches by heading because the enum's own numbers do not follow the compass: N is 0 there but
  // has index 2 here.
  const auto point = std::ranges::find(Compass, direction, &CompassPoint::Heading);
  if (point == Compass.end()) {
    throw std::out_of_range(fmt::format("Not expected direction value: {}", static_cast<int>(direction)));
  }
  return static_cast<std::size_t>(point - Compass.begin());
}

Direction TurnLeft(Direction direction, std::size_t eighths) {
  // The count is unsigned, so a right turn is written as seven eighths to the left: from E, index
  // 0, it reaches index 7, which is SE.
  return Compass[(CompassIndex(direction) + eighths) % Compass.size()].Heading;
}

Direction BestMatch(Vector vector, std::span<const Direction> candidates) {
  Direction best = Direction::E;
  float bestAlignment = -999;
  for (const Direction candidate : candidates) {
    const Vector unit = UnitVector(candidate);
    // The dot product grows with alignment. Dividing by the length matters for diagonals: for the
    // vector (1, 0.1) the raw step of NE would score 1.1 and beat E with 1. The strict comparison
    // keeps the earlier candidate on a tie, so a zero vector, which scores 0 everywhere, gives W,
    // the first in both lists.
    if (const float alignment = unit.x * vector.x + unit.y * vector.y; alignment > bestAlignment) {
      best = candidate;
      bestAlignment = alignment;
    }
  }
  return best;
}

}  // namespace

Coord CoordInDirection(Direction direction) { return Compass[CompassIndex(direction)].Step; }

Vector UnitVector(Direction direction) {
  const Coord step = CoordInDirection(direction);
  const float length = Coord::Distance({}, step);
  return {static_cast<float>(step.x) / length, static_cast<float>(step.y) / length};
}

std::array<Vector, 4> GetCardinalUnitVectors() {
  std::array<Vector, 4> vectors;
  std::ranges::transform(GetCardinalDirections(), vectors.begin(), UnitVector);
  return vectors;
}

// W has index 4 and so gives 180 degrees.
float ConvertDirectionToAngle(Direction direction) { return 45 * static_cast<float>(CompassIndex(direction)); }

// Four eighths make the half turn: N at index 2 goes to index 6, which is S.
Direction InvertDirection(Direction direction) { return TurnLeft(direction, 4); }

Direction RotateLeft(Direction direction) { return TurnLeft(direction, 1); }

Direction RotateRight(Direction direction) { return TurnLeft(direction, 7); }

// The cast relies on the enum numbering its cardinal directions 0 to 3. Reordering them would
// change which direction a given draw yields.
Direction GetRandomCardinalDirection(Random& random) { return static_cast<Direction>(random.Next(4)); }

Direction ConvertVectorToDirection(Vector vector) { return BestMatch(vector, GetAllDirections()); }

Direction ConvertVectorToCardinalDirection(Vector vector) { return BestMatch(vector, GetCardinalDirections()); }

Coord GetClosestCardinalUnitVector(Vector vector) { return CoordInDirection(ConvertVectorToCardinalDirection(vector)); }

}  // namespace Trovane::DirectionUtils
