/*
 * Turns a BigValue into display text by choosing a form from its decimal exponent: exponential
 * above the plain limit, otherwise fixed digits, grouped by commas or shortened with a K or M
 * suffix.
 */
#include "rules/core/BigDoubleFormatter.h"

#include <algorithm>
#include <cstddef>

namespace Trovane::BigDoubleFormatter {
namespace {

constexpr int LargestPlainExponent = 8;

std::string FormatLong(const BigValue& value, int decimals) {
  return value.Exponent() > LargestPlainExponent ? value.ToExponential(3) : AddCommasToNum(value.ToFixed(decimals));
}

}  // namespace

std::string Format(const BigValue& value) { return FormatLong(value, 0); }

std::string FormatWithDecimal(const BigValue& value) { return FormatLong(value, 1); }

std::string FormatK(const BigValue& value, bool withDecimal) {
  const auto exponent = value.Exponent();
  if (exponent > LargestPlainExponent) return value.ToExponential(1);
  if (exponent >= 6) return (value / 1'000'000).ToFixed(1) + "M";
  if (exponent >= 3) return (value / 1'000).ToFixed(1) + "K";
  return value.ToFixed(withDecimal ? 1 : 0);
}

std::string AddCommasToNum(std::string_view number) {
  std::string text(number);
  const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
  // Commas go in from the right, so the positions still to come do not shift: 1234567.5 becomes
  // 1234,567.5, then 1,234,567.5. Counting from `firstDigit` keeps -123 from becoming -,123.
  for (std::size_t end = std::min(text.find('.'), text.size()); end > firstDigit + 3;) {
    end -= 3;
    text.insert(end, 1, ',');
  }
  return text;
}

}  // namespace Trovane::BigDoubleFormatter
