#include "rules/core/RandomPicks.h"

#include <numeric>
#include <stdexcept>

namespace Trovane::Detail {

std::vector<std::size_t> ShuffledOrder(std::size_t count, Random& random) {
  std::vector<double> keys(count);
  for (double& key : keys) key = random.NextDouble();

  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::ranges::sort(order, {}, [&](std::size_t index) { return std::pair(keys[index], index); });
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

}  // namespace Trovane::Detail
