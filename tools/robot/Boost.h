#pragma once

#include "rules/engine/Fwd.h"

namespace Trovane {

class EncounterModel;
class Random;

/// A turn's worth of gifts, as the game's own tasks: content that the run could have drafted, tokens, and now and then
/// enough score to pay the tribute. With them a run gets to where the rare things happen.
TaskList MakeBoost(const EncounterModel& model, Random& luck);

}  // namespace Trovane
