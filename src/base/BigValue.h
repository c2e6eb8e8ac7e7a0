#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace Trovane {

class Archive;

/// Scores are capped at ten to this power, and a score that has reached it is shown as infinite.
inline constexpr std::int64_t INFINITY_EXPONENT = 1000;

/// The number type of scores and multipliers: a mantissa in [1, 10) times a 64-bit power of ten.
/// Everyday magnitudes are held as a plain double, so whole numbers stay exact and 500 points meet a target of 500.
class BigValue {
 public:
  constexpr BigValue() = default;
  BigValue(double value);
  template <std::integral Whole>
    requires(!std::same_as<Whole, bool>)
  constexpr BigValue(Whole value) : _significand(static_cast<double>(value)) {}
  /// `mantissa` times ten to the `exponent`; the mantissa need not be normalised.
  BigValue(double mantissa, std::int64_t exponent);

  /// The cap on scores, 1e1000.
  static BigValue Infinity() { return Pow10(INFINITY_EXPONENT); }
  static BigValue Pow10(std::int64_t exponent) { return {1.0, exponent}; }
  static BigValue NaN();

  /// Of magnitude in [1, 10) and signed like the value; zero has mantissa 0 and exponent 0.
  double Mantissa() const;
  std::int64_t Exponent() const;
  int Sign() const { return (_significand > 0) - (_significand < 0); }
  bool IsNaN() const { return _significand != _significand; }
  /// Whether the magnitude has reached the cap on scores.
  bool IsInfinite() const { return _scale >= INFINITY_EXPONENT; }

  BigValue Abs() const { return Sign() < 0 ? -*this : *this; }
  /// Whole powers use multiplication alone and are the same on every machine. Others are fit for display only.
  BigValue Pow(double power) const;
  /// Keeps `decimals` digits after the mantissa's point; halves go to the even digit.
  BigValue RoundMantissa(int decimals) const;

  /// Plus or minus infinity beyond the range of a double.
  double ToDouble() const;
  /// The nearest int, halves to even. It saturates, and NaN gives 0.
  int ToInt() const;
  /// "-1234.5": exactly `decimals` decimals and no grouping.
  std::string ToFixed(int decimals) const;
  /// "1.235e9". A mantissa that rounds up to ten stays there: "10.000e12".
  std::string ToExponential(int decimals) const;
  /// The shortest text that tells this value from every other, for logs and traces.
  std::string ToString() const;

  void Serialize(Archive& archive);

  BigValue operator-() const;
  BigValue& operator+=(const BigValue& other);
  BigValue& operator-=(const BigValue& other) { return *this += -other; }
  BigValue& operator*=(const BigValue& other);
  /// Division by zero gives NaN.
  BigValue& operator/=(const BigValue& other);

  friend BigValue operator+(BigValue left, const BigValue& right) { return left += right; }
  friend BigValue operator-(BigValue left, const BigValue& right) { return left -= right; }
  friend BigValue operator*(BigValue left, const BigValue& right) { return left *= right; }
  friend BigValue operator/(BigValue left, const BigValue& right) { return left /= right; }
  friend bool operator==(const BigValue&, const BigValue&) = default;
  friend std::partial_ordering operator<=>(const BigValue& left, const BigValue& right) { return left.Compare(right); }

 private:
  bool IsPlain() const { return _scale == 0; }
  std::partial_ordering Compare(const BigValue& other) const;

  // Every value has one form. In the plain range the scale is 0 and the significand is the value itself; outside it
  // they are the exponent and the mantissa.
  double _significand = 0;
  std::int64_t _scale = 0;
};

std::ostream& operator<<(std::ostream& stream, const BigValue& value);

}  // namespace Trovane
