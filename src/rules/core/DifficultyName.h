#pragma once

#include "base/Enum.h"

namespace Trovane {

/// The rungs of the difficulty ladder, and the two kinds of run that stand beside it.
TROVANE_ENUM(DifficultyName, None = 0, Chapter1, Chapter2, Chapter3, Chapter4, Chapter5, Chapter6, Tutorial, Challenge)

}  // namespace Trovane
