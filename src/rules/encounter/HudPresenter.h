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

  /// The panels slide in as an encounter starts or resumes.
  virtual Routine StartupAnimations() { return {}; }
  /// The budge button shows its undo face, or its usual one.
  virtual void SetCanUndoBudge(bool /*canUndo*/) {}
  /// The panel of the budge and reroll buttons jolts.
  virtual void BumpAbilitiesPanel() {}
  virtual void SetStopButtonVisible(bool /*isVisible*/) {}
  /// What lies under the pointer may have changed, so its tooltip and highlights are due afresh.
  virtual void RehoverCurrentViewItem() {}

  /// The score board lights up for a launch, with the first mini dice waiting on it.
  virtual void StartScoreboardGlow() {}
  /// The score board's mini die at that place flies to a column, counted from 0.
  virtual void LaunchMiniDice(int /*place*/, int /*column*/) {}
  /// Up to three of the mini dice still in stock line up on the score board.
  virtual void SpawnMiniDice() {}
  /// Once their counts have finished, the turn's score and multiplier fly together into `total`. The routine ends as
  /// the total begins to drain into the tribute's.
  virtual Routine CombineScore(BigValue /*total*/) { return {}; }
  /// Ends when the turn's total has drained away.
  virtual Routine FinishCombine() { return {}; }
  /// The score board puts the total away and shows its two usual texts again.
  virtual void ResetScoreText() {}

  /// The glow around the screen while a pilot is present.
  virtual void FadePilotAura(bool /*isOn*/) {}
  /// The score area makes room for an opponent's panel, and takes it back.
  virtual void MoveScoreAreaDown() {}
  virtual void MoveScoreAreaUp() {}
  virtual void HideTippy() {}
};

}  // namespace Trovane
