#pragma once

#include "base/Enum.h"

namespace Trovane {

/// How an amount is applied to a value.
TROVANE_ENUM(Operation, Replace = 0, Add, Subtract, Multiply)

}  // namespace Trovane
