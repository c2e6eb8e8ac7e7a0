#pragma once

#include <array>
#include <memory>

#include "base/Enum.h"

namespace Trovane {

class EncounterModel;

/// `Continuous` is the run as it stood at the start of its latest turn. `PreviousTurn` serves the developers' rewind.
TROVANE_ENUM(SavePoint, Continuous, PreviousTurn, StartEncounter);

/// The state of the run at each save point. A stored state never changes, so save points can share one.
class SavedRuns {
 public:
  using Snapshot = std::shared_ptr<const EncounterModel>;

  /// Null when the save point is empty.
  const Snapshot& operator[](SavePoint point) const { return _snapshots.at(static_cast<std::size_t>(point)); }
  Snapshot& operator[](SavePoint point) { return _snapshots.at(static_cast<std::size_t>(point)); }

  /// Keeps a copy of the run as it stands now. The copy is made in place, as a turn's save point is large.
  void Store(SavePoint point, const EncounterModel& model);
  void Store(SavePoint point, EncounterModel&& model);
  /// Makes the start of the previous turn the one to resume, once. False if there is none.
  bool RewindToPreviousTurn();

 private:
  std::array<Snapshot, MemberCount<SavePoint>> _snapshots;
};

}  // namespace Trovane
