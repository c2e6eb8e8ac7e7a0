#pragma once

#include <array>

#include "base/Routine.h"
#include "rules/core/ArtifactName.h"
#include "rules/panels/Panel.h"

namespace Trovane {

/// One of the three panels of the constellation screen. It is covered until the player reveals it.
struct ConstellationSlot {
  /// A locked panel keeps what was drawn for it, except in a resumed run.
  ArtifactName Name = ArtifactName::None;
  bool IsLocked = true;
  bool IsRevealing = false;
  bool IsRevealed = false;
};

class ConstellationPresenter {
 public:
  virtual ~ConstellationPresenter() = default;

  /// The panels, the button that opens the screen, or the first-time tip have changed.
  virtual void OnContentChanged() {}
  virtual void OnShown() {}
  /// Starts the exit, which takes `ConstellationController::ExitTime`.
  virtual void OnHidden() {}
  /// The cover shakes and shrinks for `ConstellationController::UncoverTime`.
  virtual void OnRevealStarted(int /*index*/) {}
  virtual void OnUncovered(int /*index*/) {}
  virtual void ShowProceedButton() {}
};

/// Draws the run's three constellations, and runs the screen on which the player uncovers them.
class ConstellationController final : public Presented<ConstellationPresenter> {
 public:
  static constexpr int SlotCount = 3;
  static constexpr double UncoverTime = 1;
  static constexpr double ExitTime = 1;

  using Presented::Presented;

  const std::array<ConstellationSlot, SlotCount>& Slots() const { return _slots; }
  /// From `Show` to the end of the exit.
  bool IsShowing() const { return _isShowing; }
  bool IsTransitioning() const { return _isTransitioning; }
  bool ProceedIsShowing() const { return _proceedIsShowing; }
  /// Whether the encounter shows the button that opens this screen.
  bool IsButtonShown() const { return _isButtonShown; }
  bool IsUnlockConstellationTipActive() const;

  // What the player does.

  /// At the start of a run the way on is only offered once every panel is uncovered.
  void Show(bool isFirstTime = false);
  void OnPressReveal(int index);
  void RevealNextOrContinue();
  void OnContinuePressed();
  /// Dismisses the first-time tip, which unlocks the constellations' own artifacts.
  void OnPressUnlockConstellation();

  // What the rules do.

  /// Draws three, at least one of them a set, and creates those whose panel is unlocked. Await it inside a task.
  Routine CreateConstellations();
  /// Fills the panels from a resumed run.
  void UpdateConstellationView();

 private:
  Routine Reveal(int index);
  void ShowProceedButton();

  std::array<ConstellationSlot, SlotCount> _slots{};
  bool _isShowing = false;
  bool _isTransitioning = false;
  bool _proceedIsShowing = false;
  bool _isButtonShown = false;
};

}  // namespace Trovane
