#include "base/Enum.h"

#include <charconv>

namespace Trovane::Detail {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
  for (int number = 0; !declaration.empty(); ++number) {
    const std::string_view member = declaration.substr(0, declaration.find(','));
    declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));

    const auto equals = member.find('=');
    if (equals != std::string_view::npos) {
      const std::string_view digits = Trimmed(member.substr(equals + 1));
      std::from_chars(digits.data(), digits.data() + digits.size(), number);
    }
    _entries.push_back({number, Trimmed(member.substr(0, equals))});
  }
  std::ranges::stable_sort(_entries, {}, &Entry::Number);
}

std::string_view EnumTable::NameOf(int number) const {
  const auto found = std::ranges::lower_bound(_entries, number, {}, &Entry::Number);
  return found != _entries.end() && found->Number == number ? found->Name : "";
}

std::optional<int> EnumTable::NumberOf(std::string_view name) const {
  const auto found = std::ranges::find(_entries, name, &Entry::Name);
  return found != _entries.end() ? std::optional(found->Number) : std::nullopt;
}

}  // namespace Trovane::Detail
