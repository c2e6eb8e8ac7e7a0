/*
 * Pins down the grid arithmetic: neighbours, lines, angles, and the conversions between
 * directions, steps and vectors. The expected lists fix the order of results as well as their
 * content, because ties are settled by that order. The direction tests convert back and forth, so
 * a change to one table or conversion that the others don't follow fails here. Odd input such as a
 * zero vector, NaN or a number outside the enum has a fixed outcome too.
 */
#include <cstddef>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "rules/core/Coord.h"
#include "rules/core/DirectionUtils.h"
#include "rules/core/Random.h"

namespace Trovane {
namespace {

using enum Direction;
using namespace DirectionUtils;

// Cells with negative coordinates are returned as well, so a caller that needs cells on the board
// has to filter them. The rocket's list starts with its own cell.
TEST(CoordTest, NeighboursComeInAFixedOrderAndIgnoreTheEdge) {
  EXPECT_EQ(Coord::GetAdjacentCoords({0, 0}), (std::array<Coord, 4>{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}));
  EXPECT_EQ(Coord::GetRocketCoords({5, 2}), (std::array<Coord, 5>{{{5, 2}, {5, 3}, {6, 2}, {5, 1}, {4, 2}}}));
  EXPECT_EQ(Coord::GetAdjacentAndDiagCoords({2, 1}),
            (std::array<Coord, 8>{{{1, 1}, {3, 1}, {2, 0}, {2, 2}, {1, 2}, {3, 2}, {1, 0}, {3, 0}}}));
}

// Neither the cell itself nor a diagonal neighbour counts.
TEST(CoordTest, CornersAreNotAdjacent) {
  EXPECT_FALSE(Coord::IsAdjacentToCoordInList({1, 1}, std::vector<Coord>{{2, 2}, {1, 1}}));
  EXPECT_TRUE(Coord::IsAdjacentToCoordInList({1, 1}, std::vector<Coord>{{2, 2}, {1, 0}}));
}

TEST(CoordTest, CellsThatShareARowOrAColumnAreInLine) {
  EXPECT_TRUE(Coord::AreInLine({2, 1}, {2, 5}));
  EXPECT_TRUE(Coord::AreInLine({0, 3}, {4, 3}));
  EXPECT_TRUE(Coord::AreInLine({1, 1}, {1, 1}));
  EXPECT_FALSE(Coord::AreInLine({1, 1}, {2, 2}));
}

// From {2, 1} to {3, 2}, a step N or E ends one cell away, and N wins the tie. For {5, 2}, E
// leaves a squared distance of 5 and N leaves 9. Counting cells along the axes would make both 3.
TEST(CoordTest, TheNearestStepBreaksTiesByDeclaration) {
  EXPECT_EQ(Coord::GetCardinalDirectionTowards({2, 1}, {3, 2}), N);
  EXPECT_EQ(Coord::GetCardinalDirectionTowards({2, 1}, {2, 1}), N);
  EXPECT_EQ(Coord::GetCardinalDirectionTowards({2, 1}, {5, 2}), E);
  EXPECT_EQ(Coord::GetDirectionTowards({2, 1}, {3, 2}), NE);
}

// Angles are in degrees, counterclockwise from the positive x axis, and a difference takes the
// short way across 0 without a sign. The triangle's area is signed: 2 * 2 / 2, negative as its
// corners run clockwise. The centre {1.5, -1.5} loses its fractions towards zero, and an empty
// list gives the default cell.
TEST(CoordTest, MeasuresAnglesAndShapes) {
  EXPECT_FLOAT_EQ(Coord::GetAngleToCoord({1, 1}, {1, 3}), 90);
  EXPECT_FLOAT_EQ(Coord::GetDeltaBetweenAngles(350, 10), 20);
  EXPECT_FLOAT_EQ(Coord::GetDeltaBetweenAngles(10, 350), 20);
  EXPECT_FLOAT_EQ(Coord::TriangleArea({0, 0}, {0, 2}, {2, 0}), -2);
  EXPECT_EQ(Coord::GetCoordCenterOfMass(std::vector<Coord>{{0, 0}, {3, -3}}), (Coord{1, -1}));
  EXPECT_EQ(Coord::GetCoordCenterOfMass({}), Coord{});
}

TEST(DirectionUtilsTest, StepsAnglesAndTurnsAgree) {
  EXPECT_EQ(CoordInDirection(NW), (Coord{-1, 1}));
  EXPECT_EQ(RotateLeft(N), NW);
  for (const Direction direction : GetAllDirections()) {
    const Coord step = CoordInDirection(direction);
    EXPECT_EQ(CoordInDirection(InvertDirection(direction)), -1 * step);
    EXPECT_EQ(RotateRight(RotateLeft(direction)), direction);
    EXPECT_EQ(ConvertVectorToDirection(UnitVector(direction)), direction);
    // Taken from the origin, the step must point along the very angle that the direction converts
    // to.
    EXPECT_EQ(Coord::GetDeltaBetweenAngles(ConvertDirectionToAngle(direction), Coord::GetAngleToCoord({}, step)), 0);
  }
  EXPECT_THROW(CoordInDirection(static_cast<Direction>(8)), std::out_of_range);
}

TEST(DirectionUtilsTest, TheFourCardinalsAndTheFourDiagonalsMakeUpAllEight) {
  const auto cardinals = GetCardinalDirections();
  const auto diagonals = GetDiagonalDirections();
  std::vector<Direction> both(cardinals.begin(), cardinals.end());
  both.insert(both.end(), diagonals.begin(), diagonals.end());
  // The full list is the cardinals followed by the diagonals, in that order, so the comparison is
  // exact and not one of sets.
  const auto all = GetAllDirections();
  EXPECT_EQ(both, std::vector<Direction>(all.begin(), all.end()));
  for (std::size_t i = 0; i < cardinals.size(); ++i) {
    EXPECT_TRUE(IsCardinal(cardinals[i]));
    EXPECT_FALSE(IsCardinal(diagonals[i]));
    EXPECT_EQ(GetCardinalUnitVectors()[i], UnitVector(cardinals[i]));
  }
  EXPECT_FALSE(IsCardinal(static_cast<Direction>(-1)));
}

TEST(DirectionUtilsTest, ARandomCardinalIsEachOfTheFourAndNothingElse) {
  Random random(11);
  std::set<Direction> drawn;
  // The fixed seed makes the draws repeatable, and with 200 of them each of the four has ample
  // chance to turn up.
  for (int draw = 0; draw < 200; ++draw) drawn.insert(GetRandomCardinalDirection(random));
  EXPECT_EQ(drawn, (std::set<Direction>{N, S, W, E}));
}

TEST(DirectionUtilsTest, AnAmbiguousVectorGoesToTheEarlierDirection) {
  EXPECT_EQ(ConvertVectorToCardinalDirection({1, 1}), N);
  // {-1, -1} lies as near to S as to W and gives W. The zero vector and NaN still get an answer
  // instead of an exception, so a caller that cares must check first.
  EXPECT_EQ(ConvertVectorToCardinalDirection({-1, -1}), W);
  EXPECT_EQ(ConvertVectorToCardinalDirection({0, 0}), W);
  EXPECT_EQ(ConvertVectorToCardinalDirection({std::numeric_limits<float>::quiet_NaN(), 1}), E);
  EXPECT_EQ(GetClosestCardinalUnitVector({1, 1}), (Coord{0, 1}));
  // The larger component decides, here -3 against -0.2.
  EXPECT_EQ(GetClosestCardinalUnitVector({-0.2F, -3}), (Coord{0, -1}));
  EXPECT_TRUE(IsVectorCardinal({0, -0.5F}));
  EXPECT_FALSE(IsVectorCardinal({0, 0}));
}

}  // namespace
}  // namespace Trovane
