#pragma once

#include <cmath>
#include <limits>

namespace Trovane {

// The integer counters of a run wrap around at 32 bits. Going through unsigned keeps that well defined.

constexpr int WrappingAdd(int a, int b) {
  return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

constexpr int WrappingSubtract(int a, int b) {
  return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}

constexpr int WrappingMultiply(int a, int b) {
  return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}

/// Rounds toward zero and stops at the ends of the range. NaN gives 0.
inline int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  if (value <= Limits::min()) return Limits::min();
  if (value >= Limits::max()) return Limits::max();
  return static_cast<int>(value);
}

/// Rounds to the nearest integer, a half to the even one, and stops at the ends of the range.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

}  // namespace Trovane
