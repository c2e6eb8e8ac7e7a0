#pragma once

#include <vector>

#include "rules/core/RunChoice.h"
#include "rules/core/RunModName.h"

namespace Trovane {

/// The modifiers that a new run starts with. A chapter carries those of every chapter below it, and a daily challenge
/// gives every player the same ones on the same day of the month.
std::vector<RunModName> GetStartingRunMods(const RunChoice& choice);

}  // namespace Trovane
