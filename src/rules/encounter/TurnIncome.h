#pragma once

#include "rules/engine/Fwd.h"

// What a turn pays, whether it is played or skipped.

namespace Trovane {

class EncounterModel;

/// The shop tokens. They take the place of unspent ones, unless Moon Beam keeps those. Moneybags gets none.
TaskList MakeTurnIncome(const EncounterModel& model);
/// The extras of the assist and grow modes.
TaskList MakeSandboxGifts();

}  // namespace Trovane
