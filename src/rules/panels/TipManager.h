#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "base/Enum.h"
#include "base/Scheduler.h"
#include "rules/core/Ids.h"
#include "rules/core/TipName.h"
#include "rules/engine/Fwd.h"
#include "rules/panels/Panel.h"

namespace Trovane {

/// What the tips keep the player from doing. The input hub enforces it; a tip's own box can always be pressed.
struct TipInputLimits {
  bool IsTipBlockAllInput = false;
  bool IsTipBlockClick = false;
  /// What lies inside the highlight frame is exempt.
  bool AllowHighlight = false;

  bool operator==(const TipInputLimits&) const = default;
};

/// The parts of the screen that the tutorial brings in one by one.
TROVANE_ENUM(TutorialArea, ScorePanel, ArtifactPanel, ButtonsArea, CommanderPanel)

class TipPresenter {
 public:
  virtual ~TipPresenter() = default;

  /// While the pause menu or the settings are open, no tip comes up.
  virtual bool AreMenusOpen() const { return false; }
  /// Opens the tip's box and moves the highlight frame to what it talks about.
  virtual void OnTipCreated(TipName /*tip*/) {}
  /// The box was pressed; it was still opening unless `isAccepted`.
  virtual void OnTipClicked(TipName /*tip*/, bool /*isAccepted*/) {}
  virtual void OnTipClosed(TipName /*tip*/) {}
  virtual void ClearHighlight() {}
  /// A screen is about to be built under a tip: hovers and tooltips must go.
  virtual void ClearHover() {}

  virtual void EnterScene(TutorialArea /*area*/) {}
  /// Lights items as a selection would. An empty list puts them out.
  virtual void HighlightTargets(const std::vector<ID>& /*targets*/) {}
};

/// Shows one tip at a time, and keeps the others waiting. It lives and dies with its encounter: a request left waiting
/// when the encounter ends belongs to that run and goes with it; it was not marked as seen, so it is asked for again
/// the next time its moment comes.
class TipManager final : public Presented<TipPresenter> {
 public:
  /// How long a box takes to open, during which it cannot be closed.
  static constexpr double OpeningTime = 0.3;

  using Presented::Presented;

  /// Asks for a tip. The lists are queued when it comes up and when the player closes it.
  /// A tip that is already up, on its way or waiting is not asked for again.
  void Tip(TipName name, float delay, TaskList onCreate = {}, TaskList onDestroy = {});
  /// Asks for a tip unless the player has seen it.
  void TipOnce(TipName name, float delay);
  static bool HasPlayed(TipName name);
  /// Shows a tip over the screen that `prepareView` builds, and ends when the player has closed it.
  Routine ShowTipAndWait(TipName name, Routine prepareView);

  bool IsShowingTip() const { return _current.has_value(); }
  /// A tip is up that keeps the keys of play waiting until it is read. One that asks the player to launch lets the
  /// launch key through, since that is the key the player is told to press.
  bool HoldsKeysBack() const;
  /// `None` if no tip is up.
  TipName CurrentTip() const { return _current ? _current->Name : TipName::None; }
  /// A tip is waiting for its delay to pass or for a menu to close.
  bool IsCreatingTip() const { return _creating != TipName::None; }
  const TipInputLimits& InputLimits() const { return _limits; }

  /// The player closes the tip.
  void ClickTipBox();
  /// Closes the tip without its closing tasks.
  void RemoveTip();
  void ClearHighlight() { View().ClearHighlight(); }
  /// Until the next tip sets limits of its own.
  void BlockClicks() { _limits.IsTipBlockClick = true; }

  /// For the tutorial's tasks, which stage the screen between the tips.
  TipPresenter& Stage() const { return View(); }

 private:
  struct Request {
    TipName Name = TipName::None;
    TaskList OnCreate{};
    TaskList OnDestroy{};
  };

  bool IsFree() const { return !IsShowingTip() && !IsCreatingTip(); }
  void Begin(Request request, float delay);
  Routine Create(Request request, float delay);
  void Close(bool withTasks);
  void BeginNext();

  std::optional<Request> _current;
  TipName _creating = TipName::None;
  std::deque<Request> _tipQueue;
  TipInputLimits _limits;
  bool _isOpen = false;
  RoutineHandle _opening;
};

}  // namespace Trovane
