#pragma once

#include "base/BigValue.h"

namespace Trovane {

class EncounterModel;

/// Tributes are numbered from 1 through the whole run, three to an act.
int GetCurrentTribute(const EncounterModel& model);

/// The score that a tribute demands in this run. From the 24th on it is infinite.
BigValue GetTributeRequirement(const EncounterModel& model, int tribute);

}  // namespace Trovane
