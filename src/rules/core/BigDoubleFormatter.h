#pragma once

#include <string>
#include <string_view>

#include "base/BigValue.h"

/// Scores as the player reads them. From a billion on, every form turns exponential.
namespace Trovane::BigDoubleFormatter {

/// "1,234,567", "1.235e9".
std::string Format(const BigValue& value);
/// "1,234.6", "1.235e9".
std::string FormatWithDecimal(const BigValue& value);
/// For tight places: "999", "12.3K", "2.5M", "3.0e9". `withDecimal` matters only below a thousand.
std::string FormatK(const BigValue& value, bool withDecimal);
/// Groups the whole part of a plain number in threes.
std::string AddCommasToNum(std::string_view number);

}  // namespace Trovane::BigDoubleFormatter
