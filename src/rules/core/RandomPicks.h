#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <numeric>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "rules/core/Random.h"

// Shuffles and picks over any range. Each takes one draw for every candidate, however few it returns: that count is
// part of what a seed means. Every call names its generator: the rules pass the run's. A result is made at the call,
// from the very draws that a lazy one would take when it is first walked. A weight that needs the run captures it, so
// no form hands the run to the weight; a walk with an index, or backwards, is a plain loop or `std::views::reverse`.

namespace Trovane {

template <std::ranges::input_range Range>
using ListOf = std::vector<std::ranges::range_value_t<Range>>;

/// The shuffle behind `Randomize`, done in place: one key drawn for each of `order.size()` items into `keys` (as many),
/// and in the first `head` places of `order` the indices of the least keys, least first, the earlier index first among
/// equal keys. The places after `head` hold the other indices in no order.
void ShuffleHeadInPlace(std::span<double> keys, std::span<std::size_t> order, std::size_t head, Random& random);

namespace Detail {

std::vector<std::size_t> ShuffledOrder(std::size_t count, Random& random);
/// The first index of `ShuffledOrder`, from the same draws, without sorting the others.
std::size_t ShuffledFirst(std::size_t count, Random& random);
[[noreturn]] void ThrowNothingToPick();
[[noreturn]] void ThrowZeroWeight();

/// The index that one draw picks among `count` weights, `weightAt(index)` each, which add up to `sum`: the first at
/// which the running total passes the drawn share of `sum`. Throws on a weight of 0 that it meets on the way.
template <class WeightAt>
std::size_t DrawWeightedIndex(std::size_t count, WeightAt weightAt, double sum, Random& random) {
  const float threshold = static_cast<float>(sum) * static_cast<float>(random.NextDouble());
  float running = 0;
  for (std::size_t index = 0; index < count; ++index) {
    const float weight = weightAt(index);
    if (weight == 0) ThrowZeroWeight();
    running += weight;
    if (running > threshold) return index;
  }
  return count - 1;  // A draw just below 1 rounds up to the whole total.
}

template <class Range>
ListOf<Range> ToList(Range&& source) {
  ListOf<Range> list;
  if constexpr (std::ranges::sized_range<Range>) list.reserve(std::ranges::size(source));
  for (auto&& item : source) list.push_back(item);
  return list;
}

template <class T>
T FirstOf(std::vector<T> shuffled) {
  if (shuffled.empty()) ThrowNothingToPick();
  return std::move(shuffled.front());
}

/// The head of one shuffle, or with replacement the first item of each of `count` shuffles.
template <class Shuffle>
auto Deal(Shuffle shuffle, int count, bool withReplacement) {
  decltype(shuffle()) picks;
  if (withReplacement) {
    for (int i = 0; i < count; ++i) picks.push_back(FirstOf(shuffle()));
  } else {
    picks = shuffle();
    if (std::cmp_less(count, picks.size())) picks.erase(picks.begin() + std::max(count, 0), picks.end());
  }
  return picks;
}

}  // namespace Detail

template <std::ranges::input_range Range>
ListOf<Range> Randomize(Range&& source, Random& random) {
  auto items = Detail::ToList(source);
  ListOf<Range> shuffled;
  shuffled.reserve(items.size());
  for (const std::size_t index : Detail::ShuffledOrder(items.size(), random))
    shuffled.push_back(std::move(items[index]));
  return shuffled;
}

/// Throws when there is nothing to pick from. What comes first in `Randomize`, from the same draws.
template <std::ranges::input_range Range>
std::ranges::range_value_t<Range> PickRandom(Range&& source, Random& random) {
  if constexpr (std::ranges::random_access_range<Range> && std::ranges::sized_range<Range>) {
    const auto count = static_cast<std::size_t>(std::ranges::size(source));
    if (count == 0) Detail::ThrowNothingToPick();
    return std::ranges::begin(source)[static_cast<std::ptrdiff_t>(Detail::ShuffledFirst(count, random))];
  } else {
    auto items = Detail::ToList(source);
    if (items.empty()) Detail::ThrowNothingToPick();
    return std::move(items[Detail::ShuffledFirst(items.size(), random)]);
  }
}

/// Without replacement, a source shorter than `count` comes back whole.
template <std::ranges::forward_range Range>
ListOf<Range> PickRandom(Range&& source, int count, Random& random, bool withReplacement = false) {
  return Detail::Deal([&] { return Randomize(source, random); }, count, withReplacement);
}

/// A shuffle in which heavier items tend to come first. Throws on a weight of 0.
template <std::ranges::input_range Range, class Weight>
ListOf<Range> WeightedRandomize(Range&& source, Weight weightOf, Random& random) {
  auto remaining = Detail::ToList(source);
  std::vector<float> weights;
  for (const auto& item : remaining) weights.push_back(static_cast<float>(std::invoke(weightOf, item)));

  ListOf<Range> shuffled;
  while (!remaining.empty()) {
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    const std::size_t index =
        Detail::DrawWeightedIndex(weights.size(), [&](std::size_t at) { return weights[at]; }, sum, random);
    auto picked = remaining.begin() + static_cast<std::ptrdiff_t>(index);
    // Where an item is listed twice it is its first entry that goes, whichever entry the draw hit.
    if constexpr (std::equality_comparable<std::ranges::range_value_t<Range>>) {
      picked = std::find(remaining.begin(), picked, *picked);
    }
    shuffled.push_back(std::move(*picked));
    weights.erase(weights.begin() + (picked - remaining.begin()));
    remaining.erase(picked);
  }
  return shuffled;
}

/// The head of `WeightedRandomize`, and the same draws, without ordering the rest: once the first item is out, only
/// the number of draws still matters.
template <std::ranges::input_range Range, class Weight>
std::ranges::range_value_t<Range> PickRandomWeighted(Range&& source, Weight weightOf, Random& random) {
  if constexpr (!std::ranges::random_access_range<Range> || !std::ranges::sized_range<Range>) {
    return PickRandomWeighted(Detail::ToList(source), weightOf, random);
  } else {
    // A list that can be indexed is picked from in place, without a copy and without a list of its weights: one walk
    // adds them up, and the draw's walk finds the pick. So `weightOf` is asked twice of some.
    const auto first = std::ranges::begin(source);
    const auto weightAt = [&](std::size_t index) {
      return static_cast<float>(std::invoke(weightOf, first[static_cast<std::ptrdiff_t>(index)]));
    };
    const auto count = static_cast<std::size_t>(std::ranges::size(source));
    double sum = 0;
    bool hasZero = false;
    for (std::size_t index = 0; index < count; ++index) {
      const float weight = weightAt(index);
      hasZero = hasZero || weight == 0;
      sum += weight;
    }
    // A weight of 0 throws partway through the shuffle, after some of its draws: the shuffle itself takes that case.
    if (count == 0 || hasZero) return Detail::FirstOf(WeightedRandomize(source, weightOf, random));

    auto picked = first + static_cast<std::ptrdiff_t>(Detail::DrawWeightedIndex(count, weightAt, sum, random));
    if constexpr (std::equality_comparable<std::ranges::range_value_t<Range>>)
      picked = std::find(first, picked, *picked);
    random.Skip(count - 1);
    return *picked;
  }
}

template <std::ranges::forward_range Range, class Weight>
ListOf<Range> PickRandomWeighted(Range&& source, Weight weightOf, int count, Random& random,
                                 bool withReplacement = false) {
  return Detail::Deal([&] { return WeightedRandomize(source, weightOf, random); }, count, withReplacement);
}

}  // namespace Trovane
