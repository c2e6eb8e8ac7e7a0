/*
 * Parses the text of an enumeration's members into entries sorted by number, then answers lookups
 * both ways. Names are found through a direct table when the numbers lie close together and by
 * binary search otherwise.
 */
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
  // A member without a value follows the one before: "A, B = 5, C" gives 0, 5 and 6.
  for (int number = 0; !declaration.empty(); ++number) {
    const std::string_view member = declaration.substr(0, declaration.find(','));
    // The last member has no comma after it, hence the bound.
    declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));

    const auto equals = member.find('=');
    if (equals != std::string_view::npos) {
      const std::string_view digits = Trimmed(member.substr(equals + 1));
      std::from_chars(digits.data(), digits.data() + digits.size(), number);
    }
    _entries.push_back({number, Trimmed(member.substr(0, equals))});
  }
  // Stable, so that of several names for one number the first declared stays in front.
  std::ranges::stable_sort(_entries, {}, &Entry::Number);

  constexpr std::int64_t MostPlaces = 1 << 16;
  // Widened before subtracting, since the span of two ints can overflow an int. Returning here
  // leaves `_places` empty, which sends NameOf to its binary search.
  if (_entries.empty() || std::int64_t{_entries.back().Number} - _entries.front().Number >= MostPlaces) return;
  _lowest = _entries.front().Number;
  _places.assign(static_cast<std::size_t>(_entries.back().Number - _lowest + 1), -1);
  // Going backwards lets the first declared name overwrite later ones with the same number, as
  // `lower_bound` would choose.
  for (std::size_t place = _entries.size(); place-- > 0;) {
    _places[static_cast<std::size_t>(_entries[place].Number - _lowest)] = static_cast<std::int32_t>(place);
  }
}

std::string_view EnumTable::NameOf(int number) const {
  if (!_places.empty()) {
    const std::int64_t offset = std::int64_t{number} - _lowest;
    if (offset < 0 || offset >= static_cast<std::int64_t>(_places.size())) return "";
    const std::int32_t place = _places[static_cast<std::size_t>(offset)];
    // A place of -1 marks a gap between members.
    return place < 0 ? "" : _entries[static_cast<std::size_t>(place)].Name;
  }
  const auto found = std::ranges::lower_bound(_entries, number, {}, &Entry::Number);
  return found != _entries.end() && found->Number == number ? found->Name : "";
}

std::optional<int> EnumTable::NumberOf(std::string_view name) const {
  const auto found = std::ranges::find(_entries, name, &Entry::Name);
  return found != _entries.end() ? std::optional(found->Number) : std::nullopt;
}

}  // namespace Trovane::Detail
