#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/Enum.h"
#include "base/Pool.h"

namespace Trovane {

class Archive;
class RuleNode;

/// The tag of a type that rules can hold: a task, a value, an identifier, an enumeration. Type tests compare tags, and
/// a save names types by them. Each type has exactly one, `KindOf<T>()`, registered before `main` begins.
class Kind {
 public:
  using Factory = std::unique_ptr<RuleNode> (*)();
  using MemberTest = bool (*)(int number);

  Kind(std::string_view name, Factory createBlank, MemberTest isMember);
  Kind(const Kind&) = delete;
  Kind& operator=(const Kind&) = delete;

  bool operator==(const Kind& other) const { return this == &other; }

  const std::string_view Name;
  /// For tasks and values: makes one for the archive to fill.
  const Factory CreateBlank;
  /// For enumerations.
  const MemberTest IsMember;
  /// One of 64 bits, shared with other kinds: a set of these rules kinds out quickly, though it cannot rule one in.
  const std::uint64_t Bit;
};

void Serialize(Archive& archive, const Kind*& kind);

/// What tasks, values and conditions have in common: a kind, and a place in a save.
class RuleNode {
 public:
  /// Selects the constructor with which the archive makes a node to read into.
  struct Blank {
    explicit Blank() = default;
  };

  virtual ~RuleNode() = default;
  virtual void Serialize(Archive& archive) = 0;

  // A running task is a fresh copy, and so are its arguments' values, so nodes come from the pool.
  static void* operator new(std::size_t size) { return TakeBlock(size); }
  static void operator delete(void* node, std::size_t size) noexcept { GiveBlock(node, size); }

  const Kind& GetKind() const { return *_kind; }
  template <class T>
  bool Is() const;

 protected:
  explicit RuleNode(const Kind& kind) : _kind(&kind) {}
  RuleNode(const RuleNode&) = default;
  RuleNode& operator=(const RuleNode&) = delete;

 private:
  const Kind* _kind;
};

namespace Detail {

/// Owns a new `T` through its base. `make_unique` would instantiate a smart pointer for each of hundreds of classes.
template <class Base, class T, class... Args>
std::unique_ptr<Base> MakeAs(Args&&... args) {
  return std::unique_ptr<Base>(new T(std::forward<Args>(args)...));
}

/// Cuts "Name" out of the compiler's "... [T = Trovane::Name]".
std::string_view TypeNameIn(std::string_view signature);

template <class T>
Kind DescribeKind() {
  const std::string_view name = TypeNameIn(__PRETTY_FUNCTION__);
  if constexpr (NamedEnum<T>) {
    return {name, nullptr, [](int number) { return IsMember(static_cast<T>(number)); }};
  } else if constexpr (std::derived_from<T, RuleNode>) {
    return {name, [] { return MakeAs<RuleNode, T>(RuleNode::Blank()); }, nullptr};
  } else {
    return {name, nullptr, nullptr};
  }
}

template <class T>
inline const Kind KindInstance = DescribeKind<T>();

}  // namespace Detail

template <class T>
const Kind& KindOf() {
  return Detail::KindInstance<T>;
}

template <class T>
bool RuleNode::Is() const {
  return *_kind == KindOf<T>();
}

/// Builds a task, a value or a condition for a rule tree: a `TaskPtr`, `ValuePtr` or `ConditionPtr`.
/// The count of owners comes from the pool, as the node does.
template <std::derived_from<RuleNode> T, class... Args>
std::shared_ptr<const typename T::Family> Make(Args&&... args) {
  using Family = typename T::Family;
  // Should the count fail to be made, the shared pointer deletes the node.
  return {Detail::MakeAs<Family, T>(std::forward<Args>(args)...).release(), std::default_delete<const Family>(),
          PoolAllocator<Family>()};
}

}  // namespace Trovane
