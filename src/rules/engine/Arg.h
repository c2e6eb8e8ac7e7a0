#pragma once

#include <concepts>
#include <optional>
#include <string_view>
#include <variant>

#include "base/BigValue.h"
#include "base/Enum.h"
#include "rules/core/Arithmetic.h"
#include "rules/core/Ids.h"
#include "rules/engine/Fwd.h"
#include "rules/engine/Kind.h"

namespace Trovane {

/// An operand of a task, a value or a condition: nothing, a literal, or a value still to be evaluated.
/// Kinds are exact and matter to the rules: the int 7, the float 7 and the `BigValue` 7 are all unequal.
class Arg {
 public:
  Arg() noexcept = default;
  Arg(std::nullopt_t) noexcept : Arg() {}
  Arg(int number);
  Arg(float number);
  Arg(double) = delete;  // Say which you mean: a float or a BigValue.
  Arg(const BigValue& number);
  Arg(Coord coord);
  Arg(EntityID id);
  Arg(ArtifactID id);
  Arg(const ID& id);
  Arg(TaskList tasks);
  Arg(ValuePtr value);
  Arg(const ConditionPtr& condition);
  /// A task on the running stack, or nothing. It is only ever the result of a value, and is never saved.
  explicit Arg(ATask* runningTask);

  template <std::same_as<bool> Flag>
  Arg(Flag flag) : Arg() {
    _held.emplace<bool>(flag);
  }
  template <NamedEnum E>
  Arg(E member) : Arg(EnumMember{&KindOf<E>(), static_cast<int>(member)}) {}
  template <class T>
  Arg(const std::optional<T>& maybe) : Arg(maybe ? Arg(*maybe) : Arg()) {}

  // Inline, since operands are made, copied and dropped all the time, and most hold a plain number or identifier.
  Arg(const Arg& other) = default;
  Arg(Arg&& other) noexcept = default;
  Arg& operator=(const Arg& other) = default;
  Arg& operator=(Arg&& other) noexcept = default;
  ~Arg() = default;

  bool IsNull() const { return _held.index() == 0; }
  /// The kind of what is held; for a task or a value, its class.
  const Kind& GetKind() const;

  /// What is held, if it is exactly a `T`.
  template <class T>
  const T* Peek() const {
    return std::get_if<T>(&_held);
  }

  /// What is held, as a `T`. A float rounds to an int, halves to even, and an int widens to a float; `ID` takes any of
  /// the three identifiers. Nothing else converts.
  template <class T>
  std::optional<T> As() const;

  /// Any of the three kinds of number. An int goes by way of a float, so a huge one loses its last digits.
  std::optional<BigValue> AsAnyNumber() const;

  /// The result of the value that is held, or else the literal itself. Every call evaluates afresh.
  Arg Evaluate(TaskEngine& engine) const;
  /// The same without copying a literal, or what a value can hand out in place (see `AValue::Read`); a result that
  /// has to be made is kept in `result`.
  const Arg& Evaluate(TaskEngine& engine, Arg& result) const;

  /// Evaluates and converts.
  template <class T>
  std::optional<T> TryConvertValue(TaskEngine& engine) const {
    Arg result;
    return Evaluate(engine, result).template As<T>();
  }

  /// Evaluates and converts, or throws the convert error.
  template <class T>
  T ConvertValue(TaskEngine& engine) const {
    const std::optional<T> result = TryConvertValue<T>(engine);
    if (!result) ThrowConvertException();
    return *result;
  }

  /// Names the operand's kind in the message, if one is given.
  [[noreturn]] static void ThrowConvertException(const Arg& operand = {});

  bool operator==(const Arg& other) const;
  void Serialize(Archive& archive);

 private:
  struct EnumMember {
    const Kind* Enumeration = nullptr;
    int Number = 0;

    bool operator==(const EnumMember&) const = default;
    void Serialize(Archive& archive);
  };

  explicit Arg(EnumMember member);
  std::optional<ID> AsID() const;

  using Held = std::variant<std::monostate, int, float, bool, BigValue, EnumMember, Coord, EntityID, ArtifactID,
                            TaskList, ValuePtr, ATask*>;

  Held _held;
};

template <class T>
std::optional<T> Arg::As() const {
  if constexpr (NamedEnum<T>) {
    const auto* member = Peek<EnumMember>();
    if (member == nullptr || *member->Enumeration != KindOf<T>()) return std::nullopt;
    return static_cast<T>(member->Number);
  } else if constexpr (std::same_as<T, ID>) {
    return AsID();
  } else {
    if (const T* held = Peek<T>()) return *held;
    if constexpr (std::same_as<T, int>) {
      if (const auto* number = Peek<float>()) return RoundToInt(*number);
    } else if constexpr (std::same_as<T, float>) {
      if (const auto* number = Peek<int>()) return static_cast<float>(*number);
    }
    return std::nullopt;
  }
}

}  // namespace Trovane
