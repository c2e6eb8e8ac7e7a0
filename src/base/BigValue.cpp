/*
 * Does arithmetic, comparison and formatting on values held either as a plain double with scale 0
 * or as a mantissa with a power of ten. Results of arithmetic go back through the constructors,
 * which choose the form, so that equality can compare the fields directly. Decompose and Compose
 * translate between a double and its decimal parts. Sums work on aligned mantissas, while products
 * and quotients combine significands and scales.
 */
#include "base/BigValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

#include <fmt/format.h>

#include "base/Archive.h"

namespace Trovane {
namespace {

// The plain range is narrow enough that no product or quotient of two plain values overflows a double.
constexpr std::int64_t PlainExponentLimit = 100;
constexpr double SmallestPlain = 1e-100;
constexpr double BeyondPlain = 1e100;

/// Exponents saturate here, so that adding two of them cannot overflow.
constexpr std::int64_t ExponentLimit = std::int64_t{1} << 61;
constexpr int SignificantDigits = std::numeric_limits<double>::max_digits10;

struct Scientific {
  double Mantissa = 0;
  std::int64_t Exponent = 0;
};

// Both conversions go through decimal text. Unlike pow and log10 it is correctly rounded and the same everywhere.

Scientific Decompose(double value) {
  // Zero, NaN and infinity have no decimal exponent and come back whole as the mantissa.
  if (value == 0 || !std::isfinite(value)) return {value, 0};
  std::array<char, 32> text{};
  char* const end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific).ptr;
  char* const mark = std::find(text.data(), end, 'e');
  Scientific parts;
  std::from_chars(text.data(), mark, parts.Mantissa);
  // `from_chars` accepts a minus but no plus, so "e+07" is read from "07" and "e-05" from "-05".
  std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, parts.Exponent);
  // A mantissa such as 9.9999999999999999 parses as 10. The double just below keeps it under ten.
  if (std::abs(parts.Mantissa) == 10) parts.Mantissa = std::nextafter(parts.Mantissa, 0.0);
  return parts;
}

double Compose(double mantissa, std::int64_t exponent) {
  const std::string text = fmt::format("{}e{}", mantissa, exponent);
  double value = 0;
  // On this error `value` is left untouched, so the exponent's sign tells overflow from underflow:
  // 1e400 gives infinity, 1e-400 gives zero.
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
    return std::copysign(exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0, mantissa);
  }
  return value;
}

/// Takes back the last-place error of a decimal fraction, so that 29% of 100 is 29 and not a hair less.
double SnapToWhole(double value) {
  const double whole = std::nearbyint(value);
  // The tolerance is relative, so a tiny value is not pulled to zero. 0.29 * 100 is about 4e-15
  // short of 29, within the 6e-15 allowed.
  return std::abs(value - whole) <= std::abs(value) * std::numeric_limits<double>::epsilon() ? whole : value;
}

/// `value` as a whole number of steps of the last kept decimal, and the number of such steps in one.
std::pair<double, double> RoundToSteps(double value, int decimals) {
  const double stepsInOne = Compose(1, decimals);
  return {std::nearbyint(value * stepsInOne), stepsInOne};
}

}  // namespace

// A plain magnitude is stored as it is, and so is NaN. Infinity becomes the largest exponent with
// its sign, other nonzero values go through the two-part constructor, and zero keeps the default
// fields, which also drops a negative zero's sign.
BigValue::BigValue(double value) {
  const double magnitude = std::abs(value);
  if ((magnitude >= SmallestPlain && magnitude < BeyondPlain) || std::isnan(value)) {
    _significand = value;
  } else if (std::isinf(value)) {
    *this = BigValue(std::copysign(1.0, value), ExponentLimit);
  } else if (value != 0) {
    *this = BigValue(value, 0);
  }
}

BigValue::BigValue(double mantissa, std::int64_t exponent) {
  if (mantissa == 0 || !std::isfinite(mantissa)) {
    *this = BigValue(mantissa);
    return;
  }
  const Scientific parts = Decompose(mantissa);
  // Clamping first keeps the sum within 64 bits. The mantissa may bring an exponent of its own: 25
  // with exponent 150 becomes 2.5 with scale 151.
  const std::int64_t scale = parts.Exponent + std::clamp(exponent, -2 * ExponentLimit, 2 * ExponentLimit);
  if (scale >= -PlainExponentLimit && scale < PlainExponentLimit) {
    _significand = Compose(parts.Mantissa, scale);
    // Composing can round up to exactly 1e100, which belongs to the scaled form.
    if (std::abs(_significand) == BeyondPlain) *this = BigValue(_significand);
  } else {
    _significand = parts.Mantissa;
    // Scales from -100 to 99 took the other branch, so a stored scale of 0 always means plain.
    _scale = std::clamp(scale, -ExponentLimit, ExponentLimit);
  }
}

BigValue BigValue::NaN() { return std::numeric_limits<double>::quiet_NaN(); }

double BigValue::Mantissa() const { return IsPlain() ? Decompose(_significand).Mantissa : _significand; }

std::int64_t BigValue::Exponent() const { return IsPlain() ? Decompose(_significand).Exponent : _scale; }

BigValue BigValue::Pow(double power) const {
  if (power == std::trunc(power) && std::abs(power) <= std::numeric_limits<int>::max()) {
    BigValue result = 1;
    BigValue square = *this;
    // Squares and multiplies by the bits of the power: for 5, binary 101, the result takes the
    // base and its fourth power. Power 0 gives 1 for every base. The exponents saturate in each
    // product, so the spare last squaring cannot overflow.
    for (auto bits = static_cast<unsigned>(std::abs(power)); bits != 0; bits /= 2) {
      if (bits % 2 != 0) result *= square;
      square *= square;
    }
    return power < 0 ? 1 / result : result;
  }
  // NaN has sign 0 and so ends here too. Zero to a positive power is zero.
  if (Sign() <= 0) return *this == 0 && power > 0 ? BigValue() : NaN();

  const double logarithm = (std::log10(Mantissa()) + static_cast<double>(Exponent())) * power;
  // One to an infinite power comes to 0 times infinity. NaN must be caught before the clamp and
  // the cast to an integer.
  if (std::isnan(logarithm)) return NaN();
  constexpr auto limit = static_cast<double>(ExponentLimit);
  const double bounded = std::clamp(logarithm, -limit, limit);
  const double exponent = std::floor(bounded);
  // The fraction gives the mantissa and the floor the exponent: 100 to the 1.25 has logarithm 2.5,
  // so it is 10^0.5 times 10^2, about 316.2.
  return {std::pow(10.0, bounded - exponent), static_cast<std::int64_t>(exponent)};
}

BigValue BigValue::RoundMantissa(int decimals) const {
  // Whole steps with a lowered exponent avoid an inexact fraction: 12345 at two decimals is 123
  // times 10^2, or 12300.
  return {RoundToSteps(Mantissa(), decimals).first, Exponent() - decimals};
}

double BigValue::ToDouble() const { return IsPlain() ? _significand : Compose(_significand, _scale); }

int BigValue::ToInt() const {
  // Converting NaN, or a number beyond int, to int is undefined, hence this test and the clamp
  // before the cast.
  if (IsNaN()) return 0;
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<double>(std::nearbyint(ToDouble()), Limits::min(), Limits::max()));
}

std::string BigValue::ToFixed(int decimals) const {
  if (IsNaN()) return "NaN";
  double value = ToDouble();
  if (std::isinf(value)) return ToExponential(decimals);
  // A negative keeps its sign however near zero it rounds, but zero itself has none.
  if (value == 0) value = 0;
  return fmt::format("{:.{}f}", value, decimals);
}

std::string BigValue::ToExponential(int decimals) const {
  if (IsNaN()) return "NaN";
  // Rounds in the same steps as RoundMantissa, so the two agree on halves.
  const auto [steps, stepsInOne] = RoundToSteps(Mantissa(), decimals);
  return fmt::format("{:.{}f}e{}", steps / stepsInOne, decimals, Exponent());
}

std::string BigValue::ToString() const {
  if (IsNaN()) return "NaN";
  return IsPlain() ? fmt::format("{}", _significand) : fmt::format("{}e{}", _significand, _scale);
}

void BigValue::Serialize(Archive& archive) {
  archive(_significand, _scale);
  // Whatever a file held is brought to the one form that equality relies on.
  if (archive.IsReading()) *this = IsPlain() ? BigValue(_significand) : BigValue(_significand, _scale);
}

BigValue BigValue::operator-() const {
  BigValue negated = *this;
  // Subtracting from 0 keeps zero positive, where a plain minus would give "-0" as text and
  // another digest.
  negated._significand = 0 - _significand;
  return negated;
}

BigValue& BigValue::operator+=(const BigValue& other) {
  if (IsPlain() && other.IsPlain()) return *this = _significand + other._significand;
  if (IsNaN() || other.IsNaN()) return *this = NaN();

  // The pair holds copies, so assigning to `*this` is sound even when `other` is the same object.
  const auto [larger, smaller] = Abs() < other.Abs() ? std::pair(other, *this) : std::pair(*this, other);
  const std::int64_t gap = larger.Exponent() - smaller.Exponent();
  // Beyond 17 decimal places the smaller one cannot change the larger. Zero is tested apart
  // because its exponent of 0 says nothing of its size.
  if (smaller.Sign() == 0 || gap > SignificantDigits) return *this = larger;
  // 3e120 + 4e118 has a gap of 2 and becomes 3 + 0.04, or 3.04e120. Should the mantissas cancel,
  // the constructor returns plain zero.
  return *this = BigValue(larger.Mantissa() + Compose(smaller.Mantissa(), -gap), larger.Exponent());
}

BigValue& BigValue::operator*=(const BigValue& other) {
  if (IsPlain() && other.IsPlain()) return *this = SnapToWhole(_significand * other._significand);
  // A plain value joins in with scale 0: 2000 * 3e150 gives 6000 with scale 150, which the
  // constructor turns into 6e153.
  return *this = BigValue(_significand * other._significand, _scale + other._scale);
}

BigValue& BigValue::operator/=(const BigValue& other) {
  if (other._significand == 0) return *this = NaN();
  if (IsPlain() && other.IsPlain()) return *this = SnapToWhole(_significand / other._significand);
  return *this = BigValue(_significand / other._significand, _scale - other._scale);
}

std::partial_ordering BigValue::Compare(const BigValue& other) const {
  // With different signs, a zero or a NaN, the significands decide alone, and NaN comes out
  // unordered. Otherwise the scales do: a plain value's 0 lies between the scales of tiny and huge
  // values, and for negatives the order turns round.
  if (_scale == other._scale || Sign() * other.Sign() <= 0) return _significand <=> other._significand;
  return Sign() > 0 ? _scale <=> other._scale : other._scale <=> _scale;
}

std::ostream& operator<<(std::ostream& stream, const BigValue& value) { return stream << value.ToString(); }

}  // namespace Trovane
