#pragma once

#include <ostream>
#include <type_traits>

#include "base/Enum.h"

namespace Trovane {

/// Shows a member of a named enumeration by its name in a failure and in the name of a parameterised test, and a
/// number that is no member as that number. Every test file has it before its first test (tests/CMakeLists.txt), so
/// that every file prints alike.
template <NamedEnum E>
void PrintTo(const E& member, std::ostream* stream) {
  if (const std::string_view name = NameOf(member); !name.empty()) {
    *stream << name;
  } else {
    *stream << static_cast<long long>(static_cast<std::underlying_type_t<E>>(member));
  }
}

}  // namespace Trovane
