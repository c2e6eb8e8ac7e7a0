#pragma once

#include "rules/engine/Fwd.h"

namespace Trovane {

struct DraftCard;
class EncounterModel;

/// What an experience card gives before any artifact adds to it.
int GetPrintedXP(const DraftCard& card);

/// What buying the card in a slot does: ask for its targets, take effect, and only then pay.
TaskList MakePurchase(const DraftCard& card, int slot, const EncounterModel& model);

}  // namespace Trovane
