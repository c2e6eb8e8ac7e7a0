/*
 * Expands a seed into a table of 55 numbers, mixes it in four passes, and then makes each draw by
 * subtracting one entry from another and storing the result back. All other draws are built on
 * `Next()`, so the number and order of calls decide every later value.
 */
#include "rules/core/Random.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>

#include "base/Archive.h"
#include "rules/core/Arithmetic.h"

namespace Trovane {
namespace {

constexpr int Modulus = std::numeric_limits<int>::max();
constexpr int SeedBase = 161'803'398;

int ModularDifference(int a, int b) {
  const int difference = WrappingSubtract(a, b);
  return difference < 0 ? difference + Modulus : difference;
}

}  // namespace

Random::Random(int seed) {
  // The clamp keeps `std::abs` from overflowing on the lowest int. A seed and its negative give
  // the same sequence.
  int previous = SeedBase - std::abs(std::max(seed, -Modulus));
  int current = 1;
  _state[Lag] = previous;
  for (int i = 1; i < Lag; ++i) {
    // As 21 and 55 share no factor, this reaches each of 1 to 54 once: 21, 42, 8 and so on.
    int& entry = _state[21 * i % Lag];
    entry = current;
    current = ModularDifference(previous, current);
    previous = entry;
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i <= Lag; ++i) _state[i] = ModularDifference(_state[i], _state[1 + (i + 30) % Lag]);
  }
}

int Random::Next() {
  // Each index runs from 1 to `Lag` and round again; a new generator's first step takes its 0 to 1.
  _next = _next == Lag ? 1 : _next + 1;
  _nextPartner = _nextPartner == Lag ? 1 : _nextPartner + 1;
  // The cap keeps `NextDouble` below 1.
  _state[_next] = std::min(ModularDifference(_state[_next], _state[_nextPartner]), Modulus - 1);
  return _state[_next];
}

int Random::Next(int max) { return Next(0, max); }

int Random::Next(int min, int max) {
  if (min > max) throw std::out_of_range("The range of a random draw ends before it begins");
  const auto range = static_cast<double>(std::int64_t{max} - min);
  if (range <= Modulus) return min + static_cast<int>(NextDouble() * range);

  // One sample has too few bits for so wide a range, so a second one lends it a sign.
  const int magnitude = Next();
  // Wide ranges therefore cost two draws, narrower ones a single draw.
  const int sample = Next() % 2 == 0 ? -magnitude : magnitude;
  const double fraction = (sample + (Modulus - 1.0)) / (2.0 * Modulus - 1);
  return static_cast<int>(min + static_cast<std::int64_t>(fraction * range));
}

double Random::NextDouble() { return Next() * (1.0 / Modulus); }

void Random::Skip(std::size_t count) {
  for (std::size_t draw = 0; draw < count; ++draw) Next();
}

bool Random::IsValid() const {
  // The partner stays 21 places ahead, wrapping after 55: 0 pairs with 21, 34 with 55, 35 with 1.
  return _next >= 0 && _next <= Lag && _nextPartner == (_next + 20) % Lag + 1 &&
         std::ranges::all_of(_state, [](int entry) { return entry >= 0; });
}

void Random::Serialize(Archive& archive) {
  archive(_state, _next, _nextPartner);
  Archive::Require(IsValid(), "Impossible generator state");
}

Random& SharedRandom() {
  static Random random(static_cast<int>(std::random_device{}()));
  return random;
}

}  // namespace Trovane
