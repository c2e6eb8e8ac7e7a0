#pragma once

#include "screens/presentation/BottomPanelView.h"
#include "screens/presentation/EncounterLayout.h"
#include "stage/Image.h"

namespace Trovane {

/// Adds the plate of a bottom panel. It runs on below the canvas, to meet the edge of a taller window.
Node& AddBottomPlate(Node& parent, float top = EncounterLayout::BottomPanel.Bounds().Max.y);

/// The plate of the tray or the shop, with the handle by which it ducks to show the score board.
class HalfHidePanel : public Node {
 public:
  HalfHidePanel();

  /// Where the panel's parts go. The origin is the canvas's.
  Node& Content() const { return _content; }
  bool IsHalfHidden() const { return _isHalfHidden; }
  void SetHalfHide(bool isHalfHidden);

  /// How far it ducks: from 69.3 above its place on the canvas to 95.3 below.
  float Drop = 164.6F;

 private:
  Node& _plate;
  Node& _content;
  Image& _upArrow;
  Image& _downArrow;
  bool _isHalfHidden = false;
};

/// A bottom panel that can duck. Each show and each hide brings it back to its full height.
template <class Presenter>
class HalfHidingPanelView : public BottomPanelView<Presenter> {
 public:
  using BottomPanelView<Presenter>::BottomPanelView;

  void OnPressHalfHide() override { _body.SetHalfHide(!_body.IsHalfHidden()); }
  bool IsHalfHidden() const override { return _body.IsHalfHidden(); }

  void OnShown() override {
    this->SlideIn();
    _body.SetHalfHide(false);
  }
  void OnHidden(bool isInstant) override {
    this->SlideOut(isInstant);
    _body.SetHalfHide(false);
  }

 protected:
  Node& Content() const { return _body.Content(); }
  HalfHidePanel& Body() const { return _body; }

 private:
  HalfHidePanel& _body = this->template Add<HalfHidePanel>();
};

}  // namespace Trovane
