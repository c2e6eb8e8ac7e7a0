#pragma once

#include "base/Enum.h"

namespace Trovane {

/// What a bullet carries to its target.
TROVANE_ENUM(BulletType, Attack = 0, XP, Trigger, Shield, Score)

}  // namespace Trovane
