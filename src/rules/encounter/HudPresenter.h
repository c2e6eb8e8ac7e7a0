#pragma once

#include "base/BigValue.h"
#include "base/Routine.h"
#include "rules/core/ArtifactName.h"
#include "rules/core/EncounterValue.h"

namespace Trovane {

/// Shows what surrounds the board: counters, the score board, buttons and banners. This default shows nothing.
class HudPresenter {
 public:
  virtual ~HudPresenter() = default;

  /// A counter has just been changed in the model.
  virtual void UpdateUI(EncounterValue /*counter*/) {}
  virtual void UpdateTextEverywhere() {}
  /// The tallies that the pause menu lists have changed.
  virtual void UpdateDetails() {}

  /// Shakes the panels after a delay.
  virtual void WaitAndShake(float /*seconds*/) {}
  /// Brings in the beast's frame, heart, countdown and arms, or takes them away.
  virtual void SetBeastVisuals(bool /*isBeast*/) {}
  /// Shows Tippy, covering an area.
  virtual void SetTippyAreaVisual(int /*area*/) {}
  /// Lays a card on one of the five places of the final boss's panel, counted from 0.
  virtual void SetStarCard(int /*place*/, ArtifactName /*card*/) {}

  // Score or multiplier has been gained: its sound plays, a little higher each time, and the score board stirs.
  virtual void OnAtkGained(const BigValue& /*amount*/) {}
  virtual void OnMultGained(const BigValue& /*amount*/) {}
  /// The gain sounds return to their lowest pitch.
  virtual void ResetComboAmount() {}
};

}  // namespace Trovane
