#include "screens/presentation/score/BigCounter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "rules/core/BigDoubleFormatter.h"

namespace Trovane {
namespace {

constexpr std::int64_t LastWholeExponent = 7;
constexpr std::int64_t LastStepExponent = 200;
constexpr double TopWhole = 999'999'999;
constexpr double TopMantissa = 9.999;

double Round(double value) { return std::nearbyint(value); }

/// What the display reads back from its text: a 32-bit whole number, or a number with one decimal.
double Whole(const BigValue& value) { return value.ToInt(); }
double Tenths(const BigValue& value) {
  constexpr double Largest = std::numeric_limits<double>::max();
  return std::round(std::clamp(value.ToDouble(), -Largest, Largest / 10) * 10) / 10;
}

}  // namespace

void BigCounter::Time(float seconds) const {
  if (Timed) Timed(seconds);
}

void BigCounter::Whole(double value) const {
  _write(BigDoubleFormatter::AddCommasToNum(BigValue(Round(value)).ToFixed(0)));
}

void BigCounter::Mantissa(double mantissa, std::int64_t exponent) const {
  _write(BigDoubleFormatter::Format(BigValue(mantissa, exponent)));
}

Routine BigCounter::Count(BigValue target) {
  const bool isAbsolute = _rules.AbsoluteMantissas;
  const bool signsAll = _rules.Signs == CountRules::SignsIn::AllSteps;
  const bool signsFalling = _rules.Signs != CountRules::SignsIn::NoSteps;
  const bool hasCap = !_rules.Infinity.empty();
  _target = target;
  const auto goal = static_cast<float>(isAbsolute ? std::abs(target.Mantissa()) : target.Mantissa());
  const std::int64_t goalExponent = target.Exponent();
  std::int64_t exponent = _shown.Exponent();
  const auto settle = [this, target] {
    _shown = target;
    if (Settled) Settled();
  };

  switch (_rules.Rest) {
    case CountRules::RestAt::TargetZero:
      if (target == 0) {
        _write("0");
        co_return settle();
      }
      break;
    case CountRules::RestAt::TargetOne:
      if (target == 1) {
        _write("1.0");
        co_return settle();
      }
      break;
    case CountRules::RestAt::ShownZero:
      if (_shown == 0) co_return;
      break;
  }

  const bool isDirect = _rules.Direct == CountRules::DirectWhen::BothSmall
                            ? exponent <= LastWholeExponent && goalExponent <= LastWholeExponent
                        : _rules.Direct == CountRules::DirectWhen::TargetSmall ? goalExponent <= LastWholeExponent
                                                                               : exponent <= LastWholeExponent;
  if (isDirect) {
    if (_rules.DirectInTenths) {
      Time(1);
      _owner.TweenValue(Tenths(_shown), Tenths(target), _rules.DirectSeconds,
                        [this](double value) { _write(BigDoubleFormatter::FormatWithDecimal(value)); });
    } else {
      // Nothing to count down from: the shown value stays.
      if (_rules.Rest == CountRules::RestAt::ShownZero && Trovane::Whole(_shown) == 0) co_return;
      Time(1);
      _owner.TweenValue(Trovane::Whole(_shown), Trovane::Whole(target), _rules.DirectSeconds,
                        [this](double value) { Whole(value); });
    }
    co_return settle();
  }

  double mantissa = isAbsolute ? std::abs(_shown.Mantissa()) : _shown.Mantissa();
  // A count that climbs from zero climbs with the sign of its target, or it would write 0 until the last sweep.
  const auto climbSign = [this, target] { return _shown.Sign() != 0 ? _shown.Sign() : target.Sign(); };
  while (true) {
    if (exponent == goalExponent && !(hasCap && exponent >= INFINITY_EXPONENT)) {
      Time(1);
      const int sign = isAbsolute ? target.Sign() : 1;
      co_await _owner.TweenValue(mantissa, goal, _rules.SweepSeconds, [this, sign, isAbsolute, exponent](double value) {
        Mantissa(isAbsolute ? sign * std::abs(value) : value, exponent);
      });
      _write(BigDoubleFormatter::Format(target));
      co_return settle();
    }
    if (hasCap && exponent >= INFINITY_EXPONENT) break;

    if (goalExponent < exponent) {
      Time(0.5F);
      const int sign = signsFalling ? _shown.Sign() : 1;
      if (exponent <= LastWholeExponent) {
        const double from = std::pow(10.0, static_cast<double>(exponent));
        // Below the powers of ten a fall that is not to a single digit goes straight to its target.
        if (goalExponent >= 1) {
          co_await _owner.TweenValue(from, Trovane::Whole(target), 0.5F, [this](double value) { Whole(value); });
          _write(BigDoubleFormatter::Format(target));
          co_return settle();
        }
        co_await _owner.TweenValue(from, 0, 0.5F, [this](double value) { Whole(value); });
        exponent = 0;
        _write("0");
        mantissa = 0;
      } else if (exponent <= LastStepExponent) {
        Mantissa(sign * TopMantissa, --exponent);
        mantissa = TopMantissa;
      } else {
        co_await _owner.TweenValue(mantissa, 0, 1.0F / static_cast<float>(exponent),
                                   [this, sign, exponent](double value) { Mantissa(sign * value, exponent); });
        Mantissa(sign * TopMantissa, --exponent);
        mantissa = TopMantissa;
      }
      continue;
    }

    Time(0.5F);
    const int sign = signsAll ? climbSign() : 1;
    if (exponent <= LastWholeExponent) {
      co_await _owner.TweenValue(Trovane::Whole(_shown), TopWhole, _rules.RiseSeconds,
                                 [this, sign](double value) { Whole(sign * value); });
      exponent = LastWholeExponent + 1;
    } else {
      const float seconds = _rules.RiseSeconds / static_cast<float>(goalExponent - exponent);
      co_await _owner.TweenValue(mantissa, TopMantissa, seconds,
                                 [this, sign, exponent](double value) { Mantissa(sign * value, exponent); });
      ++exponent;
    }
    Mantissa(sign, exponent);
    if (hasCap && exponent >= INFINITY_EXPONENT) break;
    mantissa = 1;
  }

  const int sign = signsAll ? climbSign() : 1;
  _write(std::string(sign > 0 ? _rules.Infinity : _rules.NegativeInfinity));
  _shown = BigValue(sign, INFINITY_EXPONENT);
  if (Capped) Capped();
}

std::string FormatScore(const BigValue& score, std::string_view infinity) {
  if (!score.IsInfinite()) return BigDoubleFormatter::Format(score);
  return std::string(score.Sign() > 0 ? infinity : "-INFINITY");
}

std::string FormatMult(const BigValue& mult) {
  if (!mult.IsInfinite()) return BigDoubleFormatter::FormatWithDecimal(mult);
  return mult.Sign() > 0 ? "INFINITY" : "-INFINITY";
}

std::string FormatBadge(const BigValue& value, bool withDecimal) {
  if (!value.IsInfinite()) return BigDoubleFormatter::FormatK(value, withDecimal);
  return value.Sign() > 0 ? "INFINITY" : "-INFINITY";
}

}  // namespace Trovane
