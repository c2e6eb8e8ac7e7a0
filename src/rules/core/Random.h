#pragma once

#include <array>
#include <cstddef>

namespace Trovane {

class Archive;

/// Knuth's subtractive generator. A seed has to give the same run for ever, so no draw here may ever change.
/// A copy goes on with exactly the values that its source would have drawn, and so does one read back from a save,
/// which holds its whole state in the save's own form rather than as a text of its own.
class Random {
 public:
  explicit Random(int seed);

  /// From 0 up to, but never, the largest int.
  int Next();
  /// From 0 up to, but never, `max`.
  int Next(int max);
  /// From `min` up to, but never, `max`. An empty range still takes a draw, and gives `min`.
  int Next(int min, int max);
  /// From 0 up to, but never, 1.
  double NextDouble();
  /// Takes `count` draws and forgets them, as `count` calls of `Next` or `NextDouble` would.
  void Skip(std::size_t count);

  bool operator==(const Random&) const = default;
  void Serialize(Archive& archive);

 private:
  static constexpr int Lag = 55;

  bool IsValid() const;

  std::array<int, Lag + 1> _state{};  // Counted from 1.
  int _next = 0;
  int _nextPartner = 21;
};

/// The generator for whatever need not replay after a resume, such as the seed of a new run. The few rules that draw
/// from it say so where they do. It starts from an unpredictable seed; assign to it to make a whole session repeatable.
Random& SharedRandom();

}  // namespace Trovane
