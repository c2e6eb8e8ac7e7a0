#include "screens/presentation/score/BigCounter.h"

#include <algorithm>
#include <cmath>

#include "rules/core/BigDoubleFormatter.h"

namespace Trovane {
namespace {

constexpr int LastEvenExponent = 7;

/// A scale on which each power of ten is one step, on both sides of zero.
double Magnitude(const BigValue& value) {
  const BigValue size = value.Abs() + 1;
  return value.Sign() * (static_cast<double>(size.Exponent()) + std::log10(size.Mantissa()));
}

BigValue FromMagnitude(double magnitude) {
  const double exponent = std::floor(std::abs(magnitude));
  const BigValue size = BigValue(std::pow(10, std::abs(magnitude) - exponent), static_cast<std::int64_t>(exponent)) - 1;
  return magnitude < 0 ? -size : size;
}

}  // namespace

float BigCounter::CountTo(const BigValue& target, float seconds, float secondsPerRise) {
  _count.Kill();
  if (std::max(_shown.Exponent(), target.Exponent()) <= LastEvenExponent) {
    _count = _owner.TweenValue(_shown.ToDouble(), target.ToDouble(), seconds, [this](double value) { Show(value); });
  } else {
    const auto rises = static_cast<float>(std::max<std::int64_t>(target.Exponent() - _shown.Exponent(), 0));
    seconds += secondsPerRise * std::log1p(rises);
    _count = _owner.TweenValue(Magnitude(_shown), Magnitude(target), seconds,
                               [this](double magnitude) { Show(FromMagnitude(magnitude)); });
  }
  _count.OnComplete([this, target] { Show(target); });
  return seconds;
}

void BigCounter::Set(const BigValue& value) {
  _count.Kill();
  Show(value);
}

void BigCounter::Show(const BigValue& value) {
  _shown = value;
  _write(value);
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
