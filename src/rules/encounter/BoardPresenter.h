#pragma once

#include <optional>

#include "base/Routine.h"
#include "rules/core/Ids.h"

namespace Trovane {

/// Shows what happens to the grid, its tiles and its invaders. This default shows nothing and takes no time.
/// An operation returns a `Routine` only where the rules wait for it; the rest run on by themselves.
class BoardPresenter {
 public:
  virtual ~BoardPresenter() = default;

  /// Redraws each column's dice, dice power and danger marks.
  virtual void UpdateDicePreview() {}
  virtual void OnGridUpdated() {}

  /// With a `source`, the invader is launched onto its cell from there.
  virtual Routine CreateEntityView(EntityID /*entity*/, Coord /*coord*/, std::optional<Coord> /*source*/) { return {}; }
  virtual Routine DestroyEntity(EntityID /*entity*/, bool /*isDissipate*/) { return {}; }
};

}  // namespace Trovane
