#include "rules/engine/NumberValues.h"

#include "rules/core/EncounterModel.h"
#include "rules/engine/TaskEngine.h"

namespace Trovane {
namespace {

/// An operand that is no big number is evaluated a second time, which matters if it draws. There is no third try as
/// an int: an int passes as a float already, and an operand that is neither throws, which ends the rule anyway.
BigValue BigOperand(const Arg& operand, TaskEngine& engine) {
  if (const auto big = operand.TryConvertValue<BigValue>(engine)) return *big;
  if (const auto number = operand.TryConvertValue<float>(engine)) return *number;
  Arg::ThrowConvertException(operand);
}

}  // namespace

Arg EncounterValueValue::Get(TaskEngine& engine) const {
  const auto& [counter] = GetOperands();
  return std::visit([](const auto& number) { return Arg(number); }, engine.Model().GetValue(counter));
}

Arg CurrentActivationValue::Get(TaskEngine& engine) const {
  return engine.Model().GetIntValue(EncounterValue::CurrentActivation);
}

Arg MultiplyValue::Get(TaskEngine& engine) const {
  const auto& [first, second] = GetOperands();
  const BigValue left = BigOperand(first, engine);
  return left * BigOperand(second, engine);
}

Arg PercentOfValue::Get(TaskEngine& engine) const {
  const auto& [percent, whole] = GetOperands();
  const BigValue share = BigOperand(percent, engine) / 100;
  return share * BigOperand(whole, engine);
}

Arg SumValueInt::Get(TaskEngine& engine) const {
  const auto& [first, terms] = GetOperands();
  int sum = first;
  for (const ValuePtr& term : terms) {
    const Arg result = term->Get(engine);
    if (result.Peek<int>() == nullptr) Arg::ThrowConvertException();
    sum = WrappingAdd(sum, *result.Peek<int>());
  }
  return sum;
}

}  // namespace Trovane
