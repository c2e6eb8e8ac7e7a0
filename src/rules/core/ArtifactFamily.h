#pragma once

#include "base/Enum.h"

namespace Trovane {

/// The cards that stand in a slot for something else and that no list offers or shows: the locks of slots (which
/// open or stay shut) and the income tokens.
TROVANE_ENUM(ArtifactFamily, None = 0, Lock, Income)

}  // namespace Trovane
