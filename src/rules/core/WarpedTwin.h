#pragma once

#include <string>

#include "rules/core/EntityName.h"

namespace Trovane {

/// An invader that has no warped twin is its own.
inline EntityName WarpedTwinOf(EntityName plain) {
  return ParseEnum<EntityName>("Warped" + std::string(NameOf(plain))).value_or(plain);
}

}  // namespace Trovane
