#pragma once

#include <initializer_list>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "base/Enum.h"

namespace Trovane {

/// The definitions of the files by name. Each name may be defined once: a second definition would stand unseen behind
/// the first, so it throws `std::logic_error` with the name instead.
template <class Entry>
auto IndexByName(std::initializer_list<std::span<const Entry>> files) {
  std::unordered_map<decltype(Entry::Name), decltype(Entry::Define)> index;
  for (const auto file : files) {
    for (const Entry& entry : file) {
      if (!index.emplace(entry.Name, entry.Define).second) {
        throw std::logic_error(fmt::format("{} is defined twice", entry.Name));
      }
    }
  }
  return index;
}

}  // namespace Trovane
