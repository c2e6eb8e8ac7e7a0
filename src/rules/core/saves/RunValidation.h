#pragma once

#include <span>

#include "rules/core/Ids.h"

namespace Trovane {

class EncounterModel;

/// Throws `ArchiveError` unless the parts of a run that was read from a file fit together.
/// `mentioned` is every identifier and cell in the run, those inside its tasks, values and conditions included.
void ValidateRun(const EncounterModel& run, std::span<const ID> mentioned);

}  // namespace Trovane
