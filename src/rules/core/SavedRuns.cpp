#include "rules/core/SavedRuns.h"

#include <utility>

#include "rules/core/EncounterModel.h"

namespace Trovane {

void SavedRuns::Store(SavePoint point, const EncounterModel& model) {
  (*this)[point] = std::make_shared<const EncounterModel>(model);
}

void SavedRuns::Store(SavePoint point, EncounterModel&& model) {
  (*this)[point] = std::make_shared<const EncounterModel>(std::move(model));
}

// Every save point always has its slot, so one that nothing has stored reads as empty rather than failing as an
// absent key would: the readers of the previous turn test for null either way.
bool SavedRuns::RewindToPreviousTurn() {
  if (!(*this)[SavePoint::PreviousTurn]) return false;
  (*this)[SavePoint::Continuous] = std::exchange((*this)[SavePoint::PreviousTurn], nullptr);
  return true;
}

}  // namespace Trovane
