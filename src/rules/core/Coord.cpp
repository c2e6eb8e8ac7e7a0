/*
 * Does the geometry of integer cells: distances, neighbour lists, directions, angles and areas.
 * The functions share no state and work from their arguments alone. A direction is found by trying
 * each candidate step and measuring what remains with `Distance`, whereas an angle comes straight
 * from the offset between two cells.
 */
#include "rules/core/Coord.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include <fmt/format.h>

#include "base/Archive.h"
#include "rules/core/DirectionUtils.h"

namespace Trovane {
namespace {

Direction NearestStep(Coord from, Coord to, std::initializer_list<Direction> candidates) {
  // The first of equal distances wins, so the order of the candidates is the tie-break, and
  // reordering a caller's list changes results.
  return std::ranges::min(candidates, {},
                          [&](Direction direction) { return Coord::Distance(from + Coord::Unit(direction), to); });
}

}  // namespace

Coord Coord::Unit(Direction direction) { return DirectionUtils::CoordInDirection(direction); }

float Coord::Distance(Coord a, Coord b) {
  const float dx = static_cast<float>(a.x) - static_cast<float>(b.x);
  const float dy = static_cast<float>(a.y) - static_cast<float>(b.y);
  return std::sqrt(dx * dx + dy * dy);
}

int Coord::ManhattanDistance(Coord a, Coord b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

bool Coord::IsAdjacentToCoordInList(Coord target, std::span<const Coord> list) {
  return std::ranges::any_of(list, [&](Coord coord) { return AreAdjacent(target, coord); });
}

std::array<Coord, 4> Coord::GetAdjacentCoords(Coord coord) {
  const auto [x, y] = coord;
  return {{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
}

std::array<Coord, 8> Coord::GetAdjacentAndDiagCoords(Coord coord) {
  const auto [x, y] = coord;
  return {
      {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}, {x - 1, y + 1}, {x + 1, y + 1}, {x - 1, y - 1}, {x + 1, y - 1}}};
}

std::array<Coord, 5> Coord::GetRocketCoords(Coord coord) {
  const auto [x, y] = coord;
  return {{{x, y}, {x, y + 1}, {x + 1, y}, {x, y - 1}, {x - 1, y}}};
}

Direction Coord::GetCardinalDirectionTowards(Coord from, Coord to) {
  using enum Direction;
  return NearestStep(from, to, {N, S, W, E});
}

Direction Coord::GetDirectionTowards(Coord from, Coord to) {
  using enum Direction;
  return NearestStep(from, to, {N, S, W, E, NW, NE, SW, SE});
}

float Coord::GetAngleToCoord(Coord source, Coord dest) {
  const Coord offset = dest - source;
  // Runs from -180 to 180, with -90 straight down, and gives 0 when both cells are the same.
  return static_cast<float>(std::atan2(offset.y, offset.x) * 180 / std::numbers::pi);
}

float Coord::GetDeltaBetweenAngles(float a, float b) {
  const float turn = b - a;
  // Rounding down wraps negative turns too: from 350 to 10 the turn is -340, which becomes 20. The
  // clamp holds float rounding within the range.
  const float delta = std::clamp(turn - std::floor(turn / 360) * 360, 0.0F, 360.0F);
  return delta > 180 ? 360 - delta : delta;
}

float Coord::TriangleArea(Coord a, Coord b, Coord c) {
  // The sum turns into a float before it is halved, so (0,0), (1,0), (0,1) gives 0.5. Corners on
  // one line give 0.
  return static_cast<float>(a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y)) / 2;
}

Coord Coord::GetCoordCenterOfMass(std::span<const Coord> list) {
  if (list.empty()) return {};
  const Coord sum = std::accumulate(list.begin(), list.end(), Coord{});
  // A signed count keeps the divisions signed, as the sums can be negative. They drop the
  // fraction: columns 0, 1 and 1 average to 0.
  const int count = static_cast<int>(list.size());
  return {sum.x / count, sum.y / count};
}

std::string Coord::ToString() const { return fmt::format("(Coord, ({},{}))", x, y); }

void Coord::Serialize(Archive& archive) {
  archive(x, y);
  archive.Notice(*this);
}

}  // namespace Trovane
