#pragma once

#include <string_view>

#include "rules/core/SoundName.h"

namespace Trovane {

/// The sound's event, such as "event:/SFX/IMP/StrikeTile"; empty for None.
std::string_view SoundPath(SoundName sound);

}  // namespace Trovane
