#pragma once

#include <concepts>
#include <vector>

#include "rules/panels/Panel.h"
#include "screens/input/ViewItem.h"

namespace Trovane {

class EncounterView;

/// A panel that slides up from the bottom edge. At rest its origin is the canvas's, so its parts go where
/// `EncounterLayout` says.
class ABottomPanelView : public Node {
 public:
  explicit ABottomPanelView(EncounterView& view);

  /// Shown, or sliding in.
  bool IsShown() const { return _isShown; }
  /// Its dice, cards or choices from left to right: where keys enter it. The focus starts on the first.
  virtual std::vector<AViewItem*> FocusItems() { return {}; }
  /// Where the focus starts when the phase is announced: the first of `FocusItems` unless the panel says otherwise.
  virtual std::vector<AViewItem*> StartItems() { return FocusItems(); }

  /// The tray and the shop can duck to show the score board.
  virtual void OnPressHalfHide() {}
  virtual bool IsHalfHidden() const { return false; }
  /// Lowers what a first tap has raised.
  virtual void ResetMobileTapSelection() {}
  /// The proceed key. True if the panel has used the press to point at something, rather than to go on.
  virtual bool PointAtWayOn() { return false; }

 protected:
  void SlideIn();
  void SlideOut(bool isInstant);
  EncounterView& View() const { return _view; }

 private:
  EncounterView& _view;
  Tween _slide;
  bool _isShown = false;
};

/// A bottom panel that presents one of the rules' panels, and slides as that one says.
template <std::derived_from<BottomPanelPresenter> Presenter>
class BottomPanelView : public ABottomPanelView, public Presenter {
 public:
  BottomPanelView(EncounterView& view, ABottomPanel<Presenter>& panel) : ABottomPanelView(view) {
    panel.SetPresenter(this);
  }

  void OnShown() override { SlideIn(); }
  void OnHidden(bool isInstant) override { SlideOut(isInstant); }
};

}  // namespace Trovane
