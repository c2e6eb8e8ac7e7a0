#pragma once

#include "base/Enum.h"
#include "base/Routine.h"
#include "rules/panels/Panel.h"

namespace Trovane {

TROVANE_ENUM(Ending, Normal, True, Ultimate)

class VictoryPanelPresenter {
 public:
  virtual ~VictoryPanelPresenter() = default;

  /// Starts the entrance. Presses are ignored for `VictoryPanel::ShowTime`.
  virtual void OnShown() {}
  /// Starts the exit, which takes `VictoryPanel::HideTime`.
  virtual void OnHidden() {}
  /// A hide was asked for, even one that cannot begin yet: the fireworks stop.
  virtual void OnHideAsked() {}
};

/// The screen of a won run, from which the player leaves or goes on in endless mode.
class VictoryPanel final : public Presented<VictoryPanelPresenter> {
 public:
  static constexpr double ShowTime = 0.85;
  static constexpr double HideTime = 0.6;

  using Presented::Presented;

  /// Shown, or on its way in.
  bool IsShown() const { return _isShown; }
  bool IsTransitioning() const { return _isTransitioning; }
  Ending GetEnding() const;
  /// Not once endless mode itself has been won.
  bool IsEndlessOffered() const;

  void OnPressHide();
  void OnPressEndless();
  void OnPressExitGame();

  void ShowPanel();
  void HidePanel();
  Routine HideAndWait();

 private:
  void BeginTransition(double seconds);

  bool _isShown = false;
  bool _isTransitioning = false;
};

}  // namespace Trovane
