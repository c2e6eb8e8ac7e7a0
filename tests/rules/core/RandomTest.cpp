/*
 * Pins the exact numbers of the random generator and of the shuffles and picks built on it, since
 * a seed or a save must replay the same run. Two generators compare equal when their states do, so
 * tests count draws by comparing with one advanced a known number of times. Picks are checked
 * against the front of a full shuffle, made from a twin generator with the same seed.
 */
#include <functional>
#include <limits>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "base/Archive.h"
#include "rules/core/Random.h"
#include "rules/core/RandomPicks.h"

namespace Trovane {
namespace {

using Limits = std::numeric_limits<int>;

// Gives a reference generator of seed 42 that has made exactly this many draws.
Random After(int draws) {
  Random random(42);
  for (int i = 0; i < draws; ++i) random.Next();
  return random;
}

TEST(RandomTest, ASeedGivesTheSameDrawsForEver) {
  Random random(42);
  EXPECT_EQ(random.Next(), 1'434'747'710);
  // The second draw is 0.141 of the range when rounded, and the product is cut down to 140. The
  // third, 0.126 when rounded, gives -500 + 125 = -375.
  EXPECT_EQ(random.Next(1000), 140);
  EXPECT_EQ(random.Next(-500, 500), -375);
  // The width of the whole int range does not fit in an int. The result is the fourth draw, 0.523
  // of the highest int, with a minus sign, and not an offset from the lowest.
  EXPECT_EQ(random.Next(Limits::min(), Limits::max()), -1'122'627'736);
  EXPECT_EQ(After(1000).Next(), 2'125'081'602);
  EXPECT_EQ(Random(Limits::max()).Next(), 1'559'595'546);
  // The lowest int has no positive counterpart, so as a seed it must give the same state as the
  // highest.
  EXPECT_EQ(Random(Limits::min()), Random(Limits::max()));
}

TEST(RandomTest, AnEmptyRangeTakesADrawAndABackwardOneThrows) {
  Random random(42);
  EXPECT_EQ(random.Next(3, 3), 3);
  EXPECT_THROW(random.Next(-1), std::out_of_range);
  // One draw in all: the empty range took it, and the backward range threw before taking any.
  EXPECT_EQ(random, After(1));
}

TEST(RandomTest, GoesOnFromASaveAtAnyPoint) {
  for (const int seed : {0, 42, 161'803'399, -2'000'000'000, Limits::max()}) {
    Random random(seed);
    for (int draw = 0; draw < 120; ++draw) {
      // A different seed makes sure that whatever the decoding failed to restore would show in the
      // next draw.
      Random loaded(1);
      Archive::Decode(Archive::Encode(random), loaded);
      ASSERT_EQ(loaded.Next(), random.Next());
    }
  }
}

TEST(RandomTest, RefusesASaveThatWouldIndexOutsideItsState) {
  std::string bytes = Archive::Encode(After(0));
  // The last byte of the encoding is the position in the state, and 60 lies beyond its end.
  bytes.replace(bytes.size() - 1, 1, Archive::Encode(60));
  Random loaded(1);
  EXPECT_THROW(Archive::Decode(bytes, loaded), ArchiveError);
}

TEST(RandomPicksTest, ShufflesByOneDrawForEachItem) {
  // Seed 42 starts 0.668, 0.141, 0.126, 0.523, 0.168.
  const std::vector items{1, 2, 3, 4, 5};
  Random random(42);
  // Each item gets one draw as its key and the items are sorted by it: 3 has 0.126, 2 has 0.141, 5
  // has 0.168, 4 has 0.523 and 1 has 0.668.
  EXPECT_EQ(Randomize(items, random), (std::vector{3, 2, 5, 4, 1}));
  random = Random(42);
  EXPECT_EQ(PickRandom(items, 2, random), (std::vector{3, 2}));
  EXPECT_EQ(PickRandom(items, 9, random).size(), 5U);
  EXPECT_THROW(PickRandom(std::vector<int>{}, random), std::out_of_range);
}

TEST(RandomPicksTest, EveryPickDrawsForEveryCandidate) {
  const std::vector items{1, 2, 3, 4};
  const auto expectDraws = [](int draws, const std::function<void(Random&)>& pick) {
    Random random(42);
    pick(random);
    EXPECT_EQ(random, After(draws));
  };
  expectDraws(4, [&](Random& random) { PickRandom(items, random); });
  expectDraws(4, [&](Random& random) { PickRandom(items, 2, random); });
  // With the last argument true, each pick draws anew for all four candidates: 2 picks take 8
  // draws, and the 3 weighted ones below take 12.
  expectDraws(8, [&](Random& random) { PickRandom(items, 2, random, true); });
  expectDraws(4, [&](Random& random) { PickRandomWeighted(items, std::identity{}, random); });
  expectDraws(12, [&](Random& random) { PickRandomWeighted(items, std::identity{}, 3, random, true); });
}

// A single pick takes no shuffle of its own, but it must be the head of the shuffle, for a list and for a mere range.
TEST(RandomPicksTest, APickIsTheHeadOfTheShuffleFromTheSameDraws) {
  for (int seed = 0; seed < 200; ++seed) {
    const std::vector items{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    const std::span some(items.begin(), static_cast<std::size_t>(1 + (seed % 24)));
    // The filtered view does not know its size. It is never empty, as the span has at least its
    // first item, 1.
    auto odd = some | std::views::filter([](int item) { return item % 2 == 1; });
    Random shuffled(seed);
    Random picked(seed);
    ASSERT_EQ(PickRandom(some, picked), Randomize(some, shuffled).front());
    ASSERT_EQ(PickRandom(odd, picked), Randomize(odd, shuffled).front());
    ASSERT_EQ(picked, shuffled);
  }
}

TEST(RandomPicksTest, AWeightedShuffleWalksTheRunningTotal) {
  // The thresholds are 6.68 of 10, 0.85 of 6, 0.63 of 5.
  Random random(42);
  // The running totals 1, 3, 6, 10 pass 6.68 at the 4. Then 1, 3, 6 pass 0.85 at the 1, and 2, 5
  // pass 0.63 at the 2.
  EXPECT_EQ(WeightedRandomize(std::vector{1, 2, 3, 4}, std::identity{}, random), (std::vector{4, 1, 2, 3}));
  // The draw hits the second 5, but the first one goes, which leaves the 2 in front.
  random = Random(42);
  // The threshold is 0.668 of 12, about 8.02, and the totals are 5, 7, 12. Then 0.141 of 7 is
  // 0.99, which falls on the 2. Had the second 5 gone, it would fall on the first.
  EXPECT_EQ(WeightedRandomize(std::vector{5, 2, 5}, std::identity{}, random), (std::vector{5, 2, 5}));
  EXPECT_THROW(PickRandomWeighted(std::vector{3, 0, 2}, std::identity{}, random), std::invalid_argument);
}

TEST(RandomPicksTest, AWeightedPickIsTheHeadOfTheWeightedShuffle) {
  const std::vector<std::vector<int>> lists{{7}, {1, 2, 3, 4}, {5, 2, 5}, {9, 1, 1, 1, 1, 9}, {3, 8, 3, 8, 3}};
  for (int seed = 1; seed <= 40; ++seed) {
    for (const auto& list : lists) {
      Random shuffled(seed);
      Random picked(seed);
      EXPECT_EQ(PickRandomWeighted(list, std::identity{}, picked),
                WeightedRandomize(list, std::identity{}, shuffled).front());
      EXPECT_EQ(picked, shuffled);
    }
    // Where a weight of 0 throws, the draws before it are taken all the same.
    Random shuffled(seed);
    Random picked(seed);
    EXPECT_THROW(WeightedRandomize(std::vector{3, 0, 2}, std::identity{}, shuffled), std::invalid_argument);
    EXPECT_THROW(PickRandomWeighted(std::vector{3, 0, 2}, std::identity{}, picked), std::invalid_argument);
    EXPECT_EQ(picked, shuffled);
  }
}

}  // namespace
}  // namespace Trovane
