#include "screens/presentation/BottomPanelView.h"

#include "screens/common/SoundPlayer.h"
#include "screens/presentation/CustomAnimCurves.h"
#include "screens/presentation/EncounterView.h"

namespace Trovane {
namespace {

constexpr float HiddenPanelY = -800;
constexpr float SlideTime = 0.3F;
constexpr float LandingTime = 0.2F;

}  // namespace

ABottomPanelView::ABottomPanelView(EncounterView& view) : _view(view) {
  At({0, HiddenPanelY}).Hidden();
  view.AddBottomPanel(*this);
}

void ABottomPanelView::SlideIn() {
  _slide.Complete();
  _isShown = true;
  _view.BottomPanelShown.Emit();
  SoundPlayer::PlaySound(SoundName::D_DicePanelAppear);
  At({0, HiddenPanelY}).SetActive(true);
  _slide = TweenMoveY(0, SlideTime).Ease(CustomAnimCurves::BottomPanelShowCurve);
  After(LandingTime, [this] { _view.ShakeEncounterPanels(1); });
}

void ABottomPanelView::SlideOut(bool isInstant) {
  _slide.Complete();
  _isShown = false;
  // Once out of sight it is switched off, not only moved away: our hover and focus do not stop at the screen's edge.
  _slide = TweenMoveY(HiddenPanelY, SlideTime).Ease(CustomAnimCurves::BottomPanelHideCurve).OnComplete([this] {
    SetActive(false);
  });
  if (isInstant) {
    _slide.Complete();
  } else {
    SoundPlayer::PlaySound(SoundName::D_DicePanelLeave);
  }
}

}  // namespace Trovane
