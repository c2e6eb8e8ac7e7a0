/*
 * Builds operands from literals, identifiers, tasks and values, and reads them back. Each
 * constructor settles which alternative of the variant is held; kind, conversion and saving all
 * follow from that. Evaluation asks a held value for its result and passes a literal through
 * unchanged.
 */
#include "rules/engine/Arg.h"

#include <stdexcept>

#include "base/Archive.h"
#include "rules/engine/Task.h"
#include "rules/engine/Value.h"

namespace Trovane {

// Found by the archive through its argument, so it cannot have internal linkage.
void Serialize(Archive& /*archive*/, ATask*& /*task*/) { throw ArchiveError("A running task is not part of a save"); }

Arg::Arg(int number) : _held(number) {}
Arg::Arg(float number) : _held(number) {}
Arg::Arg(const BigValue& number) : _held(number) {}
Arg::Arg(Coord coord) : _held(coord) {}
Arg::Arg(EntityID id) : _held(id) {}
Arg::Arg(ArtifactID id) : _held(id) {}
// Unwraps the identifier, so that an operand made from an `ID` holds the same alternative as one
// made from the `EntityID` itself, and the two compare equal.
Arg::Arg(const ID& id) : _held(std::visit([](auto item) -> Held { return item; }, id)) {}
Arg::Arg(TaskList tasks) : _held(std::move(tasks)) {}
Arg::Arg(ValuePtr value) : _held(std::move(value)) {}
Arg::Arg(const ConditionPtr& condition) : _held(ValuePtr(condition)) {}
Arg::Arg(EnumMember member) : _held(member) {}

Arg::Arg(ATask* runningTask) {
  // A null pointer leaves the operand null, so GetKind can follow a held task without a test.
  if (runningTask != nullptr) _held = runningTask;
}

bool Arg::operator==(const Arg& other) const = default;

const Kind& Arg::GetKind() const {
  return std::visit(
      []<class T>(const T& held) -> const Kind& {
        if constexpr (std::same_as<T, EnumMember>) {
          return *held.Enumeration;
        } else if constexpr (std::same_as<T, ValuePtr> || std::same_as<T, ATask*>) {
          return held->GetKind();
        } else {
          return KindOf<T>();
        }
      },
      _held);
}

std::optional<ID> Arg::AsID() const {
  if (const auto* entity = Peek<EntityID>()) return *entity;
  if (const auto* artifact = Peek<ArtifactID>()) return *artifact;
  if (const auto* coord = Peek<Coord>()) return *coord;
  return std::nullopt;
}

std::optional<BigValue> Arg::AsAnyNumber() const {
  if (const auto* big = Peek<BigValue>()) return *big;
  // As<float> widens an int first, so 16777217 comes out as 16777216.
  if (const auto number = As<float>()) return BigValue(*number);
  return std::nullopt;
}

Arg Arg::Evaluate(TaskEngine& engine) const {
  const auto* value = Peek<ValuePtr>();
  return value != nullptr ? (*value)->Get(engine) : *this;
}

const Arg& Arg::Evaluate(TaskEngine& engine, Arg& result) const {
  const auto* value = Peek<ValuePtr>();
  // The reference may be to this operand or to `result`, so both must outlive its use.
  return value != nullptr ? (*value)->Read(engine, result) : *this;
}

void Arg::ThrowConvertException(const Arg& operand) {
  std::string message = "Did not receive expected type or AValue.";
  if (!operand.IsNull()) message += fmt::format(" Instead received type {}", operand.GetKind().Name);
  throw std::runtime_error(message);
}

void Arg::Serialize(Archive& archive) { archive(_held); }

void Arg::EnumMember::Serialize(Archive& archive) {
  archive(Enumeration, Number);
  // As casts Number to the enumeration unchecked, so a number that names no member has to be
  // refused here, once both fields have been read.
  Archive::Require(Enumeration->IsMember != nullptr && Enumeration->IsMember(Number), "Unknown enumeration member");
}

}  // namespace Trovane
