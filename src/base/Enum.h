#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

/// Declares a scoped enumeration that knows its members and their names: `TROVANE_ENUM(Suit, Hearts = 1, Spades)`.
/// A member's number, where it is given, is a decimal literal.
#define TROVANE_ENUM(Name, ...)    \
  enum class Name { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; }

namespace Trovane {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E member) { EnumDeclaration(member); };

namespace Detail {

/// The members of one enumeration, in ascending order of their numbers.
class EnumTable {
 public:
  struct Entry {
    int Number;
    std::string_view Name;
  };

  explicit EnumTable(std::string_view declaration);

  std::span<const Entry> Entries() const { return _entries; }
  std::string_view NameOf(int number) const;
  std::optional<int> NumberOf(std::string_view name) const;

 private:
  std::vector<Entry> _entries;
  // For each number from the lowest on, the place of its first entry, or -1; empty when the numbers lie too far apart.
  int _lowest = 0;
  std::vector<std::int32_t> _places;
};

template <NamedEnum E>
const EnumTable& TableOf() {
  static const EnumTable table(EnumDeclaration(E{}));
  return table;
}

}  // namespace Detail

template <NamedEnum E>
inline constexpr std::size_t MemberCount = [] {
  const std::string_view list = EnumDeclaration(E{});
  return static_cast<std::size_t>(std::count(list.begin(), list.end(), ',')) + (list.ends_with(',') ? 0 : 1);
}();

/// Every member, in ascending order of their numbers.
template <NamedEnum E>
std::span<const E> Members() {
  static const std::vector<E> members = [] {
    std::vector<E> list;
    for (const auto& entry : Detail::TableOf<E>().Entries()) list.push_back(static_cast<E>(entry.Number));
    return list;
  }();
  return members;
}

/// The name as declared, or nothing for a number that is no member.
template <NamedEnum E>
std::string_view NameOf(E member) {
  return Detail::TableOf<E>().NameOf(static_cast<int>(member));
}

template <NamedEnum E>
bool IsMember(E value) {
  return !NameOf(value).empty();
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto number = Detail::TableOf<E>().NumberOf(name);
  return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

}  // namespace Trovane

template <Trovane::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
  auto format(E member, fmt::format_context& context) const {
    return fmt::formatter<fmt::string_view>::format(Trovane::NameOf(member), context);
  }
};
