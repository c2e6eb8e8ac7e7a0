#pragma once

#include <optional>

#include "base/BigValue.h"
#include "base/Routine.h"
#include "rules/core/EncounterValue.h"
#include "rules/core/Ids.h"
#include "rules/encounter/BulletType.h"
#include "rules/encounter/FloatingUpType.h"
#include "rules/encounter/GridFX.h"

namespace Trovane {

/// Shows what happens to the grid, its tiles and its invaders. This default shows nothing and takes no time.
/// An operation returns a `Routine` only where the rules wait for it; the rest run on by themselves.
class BoardPresenter {
 public:
  virtual ~BoardPresenter() = default;

  /// Redraws each column's dice, dice power and danger marks.
  virtual void UpdateDicePreview() {}
  /// Marks the cells of the warped invaders afresh.
  virtual void OnGridUpdated() {}

  /// With a `source`, the invader is launched onto its cell from there.
  virtual Routine CreateEntityView(EntityID /*entity*/, Coord /*coord*/, std::optional<Coord> /*source*/) { return {}; }
  /// The death flash, after which the view is gone. The invader is still on the board meanwhile.
  virtual Routine DestroyEntity(EntityID /*entity*/) { return {}; }
  /// Slides an invader to its new cell, taking `durationMult` times as long as usual.
  virtual Routine MoveEntity(EntityID /*entity*/, Coord /*coord*/, float /*durationMult*/) { return {}; }
  /// Has an invader leap to its new cell.
  virtual Routine MoveJumpEntity(EntityID /*entity*/, Coord /*coord*/) { return {}; }
  /// Flashes an invader that has been hit.
  virtual void StrikeEntity(EntityID /*entity*/) {}
  /// Shows an invader's charge: its icon, and the idle pose that goes with it.
  virtual void UpdateChargeIcon(EntityID /*entity*/) {}
  /// Shows an invader's shield, or its lack of one.
  virtual void UpdateShield(EntityID /*entity*/) {}
  /// An invader's attack has changed.
  virtual void UpdateTooltip(EntityID /*entity*/) {}

  /// Raises a tile that has just been built, after a short random delay if asked.
  virtual void BuildTile(Coord /*coord*/, bool /*withRandomStart*/) {}
  /// Draws a tile that has been lost as unbuilt.
  virtual void UnbuildTile(Coord /*coord*/) {}
  /// Shows a cell's cloud, or its lack of one.
  virtual void ResetTileEffect(Coord /*coord*/) {}
  /// A preview's mark on a cell that would be struck.
  virtual void EnableTargetTile(Coord /*coord*/) {}
  /// Strikes a cell, with sound and splat; the after-effect is smoke.
  virtual Routine StrikeTile(Coord /*coord*/, bool /*hasAfterEffect*/) { return {}; }
  /// The same strike, left to run by itself.
  virtual void StartStrikeTile(Coord /*coord*/, bool /*hasAfterEffect*/) {}
  /// Pours honey over a column, counted from 0, or clears it.
  virtual void SetHoney(int /*column*/, bool /*hasHoney*/) {}

  /// Plays a particle effect on a cell.
  virtual void StartFXAtCoord(Coord /*coord*/, GridFX /*effect*/) {}
  /// Lets a word rise from a cell, with its sound.
  virtual void StartFloatingUpTextAtCoord(Coord /*coord*/, FloatingUpType /*type*/) {}
  /// An invader that was to appear somewhere on the grid found no free cell.
  virtual void ShowNoRoom() {}
  /// Flies a bullet from a cell or an artifact's card to an invader or an artifact's card.
  virtual void CreateBullet(const ID& /*source*/, const ID& /*target*/, BulletType /*type*/) {}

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
  /// A tile pulses as its turn to score comes.
  virtual void StartTriggerAnim(Coord /*cell*/) {}
  /// An invader flashes before it scores. One that has no view takes no time.
  virtual Routine FlashEntity(EntityID /*entity*/) { return {}; }
  virtual void UpdateShock(EntityID /*entity*/) {}
};

}  // namespace Trovane
