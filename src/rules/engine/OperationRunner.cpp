/*
 * Combines two numbers whose kinds are known only at run time. Both are converted to the wider
 * kind of the pair, then one shared template applies the operation in that kind.
 */
#include "rules/engine/OperationRunner.h"

#include <stdexcept>

namespace Trovane::OperationRunner {
namespace {

template <class Number>
Number Apply(Number original, Number value, Operation operation) {
  switch (operation) {
    case Operation::Replace: return value;
    case Operation::Add: return original + value;
    case Operation::Subtract: return original - value;
    case Operation::Multiply: return original * value;
  }
  throw std::invalid_argument("Unknown operation");  // Only a damaged save can hold another.
}

int ToInt(const Arg& number) {
  const int* whole = number.Peek<int>();
  if (whole == nullptr) Arg::ThrowConvertException(number);
  return *whole;
}

double ToDouble(const Arg& number) {
  if (number.IsNull()) return 0;
  const auto* real = number.Peek<float>();
  return real != nullptr ? static_cast<double>(*real) : ToInt(number);
}

BigValue ToBigDouble(const Arg& number) {
  const auto* big = number.Peek<BigValue>();
  return big != nullptr ? *big : BigValue(ToDouble(number));
}

}  // namespace

// Replace converts as well, so a float 2.5 replaced by the int 3 yields the float 3, not an int.
Arg DoOperation(const Arg& original, const Arg& value, Operation operation) {
  if (original.Peek<BigValue>() || value.Peek<BigValue>()) {
    return Apply(ToBigDouble(original), ToBigDouble(value), operation);
  }
  if (original.Peek<float>() || value.Peek<float>()) {
    return Apply(static_cast<float>(ToDouble(original)), static_cast<float>(ToDouble(value)), operation);
  }
  // Unsigned arithmetic wraps where signed overflow would be undefined: 2147483647 plus 1 comes
  // back as -2147483648.
  return static_cast<int>(Apply<unsigned>(ToInt(original), ToInt(value), operation));
}

}  // namespace Trovane::OperationRunner
