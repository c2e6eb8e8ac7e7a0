#include "rules/core/RandomPicks.h"

#include <numeric>
#include <stdexcept>

namespace Trovane {

void ShuffleHeadInPlace(std::span<double> keys, std::span<std::size_t> order, std::size_t head, Random& random) {
  for (std::size_t index = 0; index < order.size(); ++index) keys[index] = random.NextDouble();
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Every index differs, so no two pairs are equal and any sort puts them in the same order.
  const auto keyOf = [&](std::size_t index) { return std::pair(keys[index], index); };
  if (head >= order.size()) {
    std::ranges::sort(order, {}, keyOf);
  } else {
    std::ranges::partial_sort(order, order.begin() + static_cast<std::ptrdiff_t>(head), {}, keyOf);
  }
}

namespace Detail {

std::vector<std::size_t> ShuffledOrder(std::size_t count, Random& random) {
  std::vector<double> keys(count);
  std::vector<std::size_t> order(count);
  ShuffleHeadInPlace(keys, order, count, random);
  return order;
}

std::size_t ShuffledFirst(std::size_t count, Random& random) {
  // The sort above puts the least key first, and of equal keys the earlier index.
  std::size_t first = 0;
  double least = 0;
  for (std::size_t index = 0; index < count; ++index) {
    const double key = random.NextDouble();
    if (index == 0 || key < least) {
      first = index;
      least = key;
    }
  }
  return first;
}

void ThrowNothingToPick() { throw std::out_of_range("There is nothing to pick from"); }

void ThrowZeroWeight() { throw std::invalid_argument("Weighted random shouldn't have weights of 0"); }

}  // namespace Detail
}  // namespace Trovane
