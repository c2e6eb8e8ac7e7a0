#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "base/BigValue.h"
#include "stage/Node.h"

namespace Trovane {

/// How one display counts: where it takes the short way, how fast it climbs and falls through the powers of ten, and
/// what it writes at the cap.
struct CountRules {
  /// The value at which a count writes its text at once.
  enum class RestAt { TargetZero, TargetOne, ShownZero };
  /// Which exponents must be below 10^8 for one plain tween to do.
  enum class DirectWhen { BothSmall, TargetSmall, ShownSmall };
  /// Which steps write the sign of the value shown before the count.
  enum class SignsIn { AllSteps, FallingSteps, NoSteps };

  RestAt Rest = RestAt::TargetZero;
  DirectWhen Direct = DirectWhen::BothSmall;
  float DirectSeconds = 0.5F;
  /// The plain tween runs through numbers with one decimal instead of whole ones.
  bool DirectInTenths = false;
  float SweepSeconds = 0.5F;
  /// The whole-number climb to 999,999,999, and the share of it of each exponent's sweep above.
  float RiseSeconds = 0.1F;
  bool AbsoluteMantissas = false;
  SignsIn Signs = SignsIn::NoSteps;
  /// Empty: the count has no cap, and falls from it like from any other value.
  std::string_view Infinity = "INFINITY";
  std::string_view NegativeInfinity = "INFINITY";
};

/// A number that counts to each new value: whole numbers below 10^8, then one power of ten at a time with a sweep of
/// its mantissa, then a closing sweep to the exact value. A new count runs beside one that has not ended.
class BigCounter {
 public:
  using Write = std::function<void(const std::string&)>;

  BigCounter(Node& owner, CountRules rules, BigValue start, Write write)
      : _owner(owner), _rules(rules), _shown(start), _write(std::move(write)) {}

  /// The value that the text stands at, or that a plain tween is still writing its way to.
  const BigValue& Shown() const { return _shown; }
  const BigValue& Target() const { return _target; }
  void CountTo(const BigValue& target) { _owner.Start(Count(target)); }
  /// Takes `value` as the one shown, without writing it.
  void Take(const BigValue& value) { _shown = value; }

  /// Told how long to wait from now for the tween that a count has just started.
  std::function<void(float)> Timed;
  /// Told when a count has taken its target as the value shown: as a plain tween starts, which nothing waits for and
  /// which goes on writing its way there, and otherwise once the closing sweep has written the target.
  std::function<void()> Settled;
  /// Told when a count has reached the cap instead.
  std::function<void()> Capped;

 private:
  /// Where a count through the powers of ten stands: the exponent shown, and the mantissa that its next sweep starts
  /// from.
  struct Power {
    std::int64_t Exponent;
    double Mantissa;
  };

  Routine Count(BigValue target);
  /// The resting value of the rules: returns whether the count ends here.
  bool Rests(const BigValue& target);
  bool IsDirect(const BigValue& target) const;
  void CountDirectly(const BigValue& target);
  Routine CountThroughPowers(BigValue target);
  /// One power of ten up, to its first value.
  Routine Rise(BigValue target, Power* at) const;
  /// One power of ten down, to its top value.
  Routine FallOnePower(Power* at) const;
  /// From the highest whole number of `exponent` to `to`.
  Routine FallWhole(std::int64_t exponent, double to) const;
  Routine Sweep(BigValue target, Power at) const;
  void Settle(const BigValue& target);
  void Cap(const BigValue& target);

  bool IsCapped(std::int64_t exponent) const;
  double MantissaOf(const BigValue& value) const;
  /// The sign of a climb: that of the value shown, or of the target when it climbs from zero. A sign of zero would
  /// write 0 all the way up and end on "-INFINITY" for a positive target.
  int ClimbSign(const BigValue& target) const;
  void Time(float seconds) const;
  /// Writes a number of the rules with the marks of the selected language.
  void Show(std::string_view english) const;
  void Whole(double value) const;
  void Mantissa(double mantissa, std::int64_t exponent) const;

  Node& _owner;
  CountRules _rules;
  BigValue _shown;
  BigValue _target;
  Write _write;
};

/// These three write their numbers with the marks of the selected language.
/// A score as the boards write it; at the cap it is `infinity`, or "-INFINITY".
std::string FormatScore(const BigValue& score, std::string_view infinity = "INFINITY");
/// A multiplier with its tenths, as the score board shows it, so that a record of the turn shows the same figure.
std::string FormatMult(const BigValue& mult);
/// The short form of a badge on a tile or a card; at the cap it too reads as infinite.
std::string FormatBadge(const BigValue& value, bool withDecimal);

}  // namespace Trovane
