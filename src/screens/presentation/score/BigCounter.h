#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "base/BigValue.h"
#include "stage/Node.h"

namespace Trovane {

/// A number that counts to each new value. Up to a hundred million it counts evenly; beyond, it races through the
/// powers of ten. A new count takes over from wherever the last one stands.
class BigCounter {
 public:
  using Write = std::function<void(const BigValue&)>;

  BigCounter(Node& owner, BigValue start, Write write) : _owner(owner), _shown(start), _write(std::move(write)) {}

  const BigValue& Shown() const { return _shown; }
  /// `secondsPerRise` is the pace through the powers of ten. Returns how long the count takes.
  float CountTo(const BigValue& target, float seconds, float secondsPerRise);
  void Set(const BigValue& value);

 private:
  void Show(const BigValue& value);

  Node& _owner;
  BigValue _shown;
  Write _write;
  Tween _count;
};

/// A score as the boards write it; at the cap it is `infinity`, or "-INFINITY".
std::string FormatScore(const BigValue& score, std::string_view infinity = "INFINITY");
/// A multiplier with its tenths, as the score board shows it, so that a record of the turn shows the same figure.
std::string FormatMult(const BigValue& mult);
/// The short form of a badge on a tile or a card; at the cap it too reads as infinite.
std::string FormatBadge(const BigValue& value, bool withDecimal);

}  // namespace Trovane
