/*
 * Turns a target into a run of texts. Count tries the resting value first, then one plain tween,
 * then CountThroughPowers, which walks a Power from the shown exponent to the target's and closes
 * with a sweep. A count changes the shown value only as its last step, in Settle or Cap, so the
 * steps before it can still read the old one. Counts that overlap share that value, since a new
 * one does not stop the earlier.
 */
#include "screens/presentation/score/BigCounter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "rules/core/BigDoubleFormatter.h"
#include "screens/common/LocalizationUtils.h"

namespace Trovane {
namespace {

constexpr std::int64_t LastWholeExponent = 7;
// Above this exponent a falling power gets a tween of its own; from here down the powers are
// passed without a wait.
constexpr std::int64_t LastStepExponent = 200;
constexpr double TopWhole = 999'999'999;
constexpr double TopMantissa = 9.999;

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double Round(double value) { return std::nearbyint(value); }

/// What the display reads back from its text: a 32-bit whole number, or a number with one decimal.
double Whole(const BigValue& value) { return value.ToInt(); }
// The upper bound leaves room for the multiplication by ten, which could otherwise overflow to
// infinity. 2.34 becomes 23.4, then 23, then 2.3.
double Tenths(const BigValue& value) {
  constexpr double Largest = std::numeric_limits<double>::max();
  return std::round(std::clamp(value.ToDouble(), -Largest, Largest / 10) * 10) / 10;
}

}  // namespace

void BigCounter::Show(std::string_view english) const { _write(LocalNumber(english)); }

void BigCounter::Time(float seconds) const {
  if (Timed) Timed(seconds);
}

// Inside the class this name hides the free function, which is why the members call that one as
// Trovane::Whole.
void BigCounter::Whole(double value) const {
  Show(BigDoubleFormatter::AddCommasToNum(BigValue(Round(value)).ToFixed(0)));
}

void BigCounter::Mantissa(double mantissa, std::int64_t exponent) const {
  Show(BigDoubleFormatter::Format(BigValue(mantissa, exponent)));
}

// Takes the target by value because the coroutine can outlive the reference that CountTo was
// given.
Routine BigCounter::Count(BigValue target) {
  _target = target;
  if (Rests(target)) co_return;
  if (IsDirect(target)) co_return CountDirectly(target);
  co_await CountThroughPowers(target);
}

// The two target cases write their text and settle; ShownZero ends the count without a text or a
// Settled call.
bool BigCounter::Rests(const BigValue& target) {
  switch (_rules.Rest) {
    case CountRules::RestAt::TargetZero:
      if (!(target == 0)) return false;
      Show("0");
      break;
    case CountRules::RestAt::TargetOne:
      if (!(target == 1)) return false;
      Show("1.0");
      break;
    case CountRules::RestAt::ShownZero:
      // Nothing to drain: the text stays as it is.
      return _shown == 0;
  }
  Settle(target);
  return true;
}

bool BigCounter::IsDirect(const BigValue& target) const {
  const bool isShownSmall = _shown.Exponent() <= LastWholeExponent;
  const bool isTargetSmall = target.Exponent() <= LastWholeExponent;
  switch (_rules.Direct) {
    case CountRules::DirectWhen::BothSmall: return isShownSmall && isTargetSmall;
    case CountRules::DirectWhen::TargetSmall: return isTargetSmall;
    case CountRules::DirectWhen::ShownSmall: return isShownSmall;
  }
  return false;
}

// The tween is left to run: a count that follows starts from the target, and both write until they end.
void BigCounter::CountDirectly(const BigValue& target) {
  if (_rules.DirectInTenths) {
    Time(1);
    _owner.TweenValue(Tenths(_shown), Tenths(target), _rules.DirectSeconds,
                      [this](double value) { Show(BigDoubleFormatter::FormatWithDecimal(value)); });
  } else {
    // Nothing to count down from: the shown value stays.
    if (_rules.Rest == CountRules::RestAt::ShownZero && Trovane::Whole(_shown) == 0) return;
    Time(1);
    _owner.TweenValue(Trovane::Whole(_shown), Trovane::Whole(target), _rules.DirectSeconds,
                      [this](double value) { Whole(value); });
  }
  Settle(target);
}

// From 5,000 to 2.5e10 the whole numbers climb first and leave the exponent at 8, two rises take
// it to 10, and a sweep runs the mantissa from 1 to 2.5. A fall from 5e12 to 2e10 steps down to
// 9.999e10 and sweeps from there to 2.
Routine BigCounter::CountThroughPowers(BigValue target) {
  Power at{.Exponent = _shown.Exponent(), .Mantissa = MantissaOf(_shown)};
  // Tested before the exponents are compared, so a climb that arrives at INFINITY_EXPONENT ends in
  // Cap and not in a sweep.
  while (!IsCapped(at.Exponent)) {
    if (at.Exponent == target.Exponent()) {
      co_await Sweep(target, at);
      co_return Settle(target);
    }
    if (at.Exponent < target.Exponent()) {
      co_await Rise(target, &at);
    } else if (at.Exponent > LastWholeExponent) {
      co_await FallOnePower(&at);
    } else if (target.Exponent() >= 1) {
      // Below the powers of ten a fall that is not to a single digit goes straight to its target.
      co_await FallWhole(at.Exponent, Trovane::Whole(target));
      Show(BigDoubleFormatter::Format(target));
      co_return Settle(target);
    } else {
      co_await FallWhole(at.Exponent, 0);
      Show("0");
      at = {.Exponent = 0, .Mantissa = 0};
    }
  }
  Cap(target);
}

Routine BigCounter::Rise(BigValue target, Power* at) const {
  Time(0.5F);
  const int sign = _rules.Signs == CountRules::SignsIn::AllSteps ? ClimbSign(target) : 1;
  const std::int64_t exponent = at->Exponent;
  if (exponent <= LastWholeExponent) {
    co_await _owner.TweenValue(Trovane::Whole(_shown), TopWhole, _rules.RiseSeconds,
                               [this, sign](double value) { Whole(sign * value); });
    at->Exponent = LastWholeExponent + 1;
  } else {
    // The time is divided by the powers still to go, so the climb slows towards its end: with 0.1
    // seconds and a target exponent of 10, exponent 8 takes 0.05 and exponent 9 takes 0.1.
    const float seconds = _rules.RiseSeconds / static_cast<float>(target.Exponent() - exponent);
    co_await _owner.TweenValue(at->Mantissa, TopMantissa, seconds,
                               [this, sign, exponent](double value) { Mantissa(sign * value, exponent); });
    at->Exponent = exponent + 1;
  }
  // The mantissa written is 1 or -1, while the one kept in `at` stays positive, as the sign is put
  // on only when writing.
  Mantissa(sign, at->Exponent);
  at->Mantissa = 1;
}

Routine BigCounter::FallOnePower(Power* at) const {
  Time(0.5F);
  const int sign = _rules.Signs != CountRules::SignsIn::NoSteps ? _shown.Sign() : 1;
  const std::int64_t exponent = at->Exponent;
  if (exponent > LastStepExponent) {
    co_await _owner.TweenValue(at->Mantissa, 0, 1.0F / static_cast<float>(exponent),
                               [this, sign, exponent](double value) { Mantissa(sign * value, exponent); });
  }
  *at = {.Exponent = exponent - 1, .Mantissa = TopMantissa};
  Mantissa(sign * TopMantissa, at->Exponent);
}

Routine BigCounter::FallWhole(std::int64_t exponent, double to) const {
  Time(0.5F);
  co_await _owner.TweenValue(std::pow(10.0, static_cast<double>(exponent)), to, 0.5F,
                             [this](double value) { Whole(value); });
}

Routine BigCounter::Sweep(BigValue target, Power at) const {
  Time(1);
  // A float holds the goal only roughly, so the closing Show writes the target itself.
  const auto goal = static_cast<float>(MantissaOf(target));
  const bool isAbsolute = _rules.AbsoluteMantissas;
  // Absolute mantissas lose their sign, so the target's is put back on each frame: from -3e10 to
  // 5e10 the sweep shows 3 to 5, where signed mantissas would pass through zero.
  const int sign = isAbsolute ? target.Sign() : 1;
  co_await _owner.TweenValue(at.Mantissa, goal, _rules.SweepSeconds,
                             [this, sign, isAbsolute, exponent = at.Exponent](double value) {
                               Mantissa(isAbsolute ? sign * std::abs(value) : value, exponent);
                             });
  Show(BigDoubleFormatter::Format(target));
}

void BigCounter::Settle(const BigValue& target) {
  // Stored before the callback, because a listener may read it: ScorePanel compares it with the
  // model and may Take another value.
  _shown = target;
  if (Settled) Settled();
}

void BigCounter::Cap(const BigValue& target) {
  const int sign = _rules.Signs == CountRules::SignsIn::AllSteps ? ClimbSign(target) : 1;
  Show(std::string(sign > 0 ? _rules.Infinity : _rules.NegativeInfinity));
  // The cap itself is kept as the shown value, not the target, and Capped is told in place of
  // Settled.
  _shown = BigValue(sign, INFINITY_EXPONENT);
  if (Capped) Capped();
}

bool BigCounter::IsCapped(std::int64_t exponent) const {
  return !_rules.Infinity.empty() && exponent >= INFINITY_EXPONENT;
}

double BigCounter::MantissaOf(const BigValue& value) const {
  return _rules.AbsoluteMantissas ? std::abs(value.Mantissa()) : value.Mantissa();
}

int BigCounter::ClimbSign(const BigValue& target) const { return _shown.Sign() != 0 ? _shown.Sign() : target.Sign(); }

std::string FormatScore(const BigValue& score, std::string_view infinity) {
  if (!score.IsInfinite()) return LocalNumber(BigDoubleFormatter::Format(score));
  return std::string(score.Sign() > 0 ? infinity : "-INFINITY");
}

std::string FormatMult(const BigValue& mult) {
  if (!mult.IsInfinite()) return LocalNumber(BigDoubleFormatter::FormatWithDecimal(mult));
  return mult.Sign() > 0 ? "INFINITY" : "-INFINITY";
}

// Past the largest figure that it can write, a badge says so in words.
std::string FormatBadge(const BigValue& value, bool withDecimal) {
  if (!value.IsInfinite()) return LocalNumber(BigDoubleFormatter::FormatK(value, withDecimal));
  return value.Sign() > 0 ? "INFINITY" : "-INFINITY";
}

}  // namespace Trovane
