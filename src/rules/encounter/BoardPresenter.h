#pragma once

#include <optional>

#include "base/BigValue.h"
#include "base/Routine.h"
#include "rules/core/EncounterValue.h"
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

  // Gains that rise from a cell. Tokens rise as one icon each, with their sound.
  virtual void StartFloatingScoreEffectAtCoord(Coord /*cell*/, const BigValue& /*score*/) {}
  virtual void StartFloatingMultEffectAtCoord(Coord /*cell*/, const BigValue& /*mult*/) {}
  virtual void StartFloatingTokensAtCoord(Coord /*cell*/, EncounterValue /*token*/, int /*amount*/) {}

  /// Draws every tile as unbuilt, before a new run builds its first ones.
  virtual void HideAllTiles() {}
  /// Reveals the dice power under each column.
  virtual void ShowDicePower() {}
  /// Lights a column, counted from 0, while it scores.
  virtual void SetDicePowerTriggering(int /*column*/, bool /*isScoring*/) {}
  virtual void SetHoney(int /*column*/, bool /*hasHoney*/) {}
  /// A tile pulses as its turn to score comes.
  virtual void StartTriggerAnim(Coord /*cell*/) {}
  /// A bullet flies from whatever makes an invader score to the invader.
  virtual void FireTriggerBullet(const ID& /*source*/, EntityID /*target*/) {}
  /// An invader flashes before it scores. One that has no view takes no time.
  virtual Routine FlashEntity(EntityID /*entity*/) { return {}; }
  virtual void UpdateShock(EntityID /*entity*/) {}
};

}  // namespace Trovane
