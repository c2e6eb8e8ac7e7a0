#pragma once

#include "rules/core/TippyAreas.h"
#include "screens/presentation/EncounterAnchors.h"
#include "screens/presentation/EncounterView.h"

namespace Trovane {

class GridView;

/// The cover behind which Tippy hides one area of the screen. The player may peek, until the phase changes.
/// One cover serves every area: only one is ever shown, so it moves and takes the area's shape instead of five covers
/// that take turns, and it answers the clicks itself.
class TippyController : public AViewItem, public ICoverItem, public ICovers, public HudPresenter {
 public:
  explicit TippyController(EncounterView& view);

  void RevealForMobile();
  void ResetMobileReveal() override;

  void OnClick() override { RevealForMobile(); }
  void SetTippyAreaVisual(int area) override;
  void HideTippy() override { SetActive(false); }

 protected:
  bool HoverDisabledOverride() const override { return _isMobileRevealed; }

 private:
  const GridView& _grid;
  Tween _fade;
  int _area = TippyAreas::None;
  bool _isMobileRevealed = false;
};

}  // namespace Trovane
