#pragma once

#include "base/Enum.h"

namespace Trovane {

/// The words that can rise from a card or a cell.
TROVANE_ENUM(FloatingUpType, LevelUp = 0, AttackUp, NoRoom)

}  // namespace Trovane
