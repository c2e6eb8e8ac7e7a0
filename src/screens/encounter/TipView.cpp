/*
 * Puts the tips of the encounter's TipManager on screen. The manager calls in through the
 * presenter interface; a click on the box goes back to it through ClickTipBox, and OnTipClicked
 * and OnTipClosed tell this view what came of it. The box and the highlight are also entered in
 * the scene's Anchors, where EncounterScene finds the box when it decides whether a tooltip may
 * open.
 */
#include "screens/encounter/TipView.h"

#include <ranges>

#include <fmt/format.h>

#include "rules/encounter/EncounterController.h"
#include "screens/common/GamePieces.h"
#include "screens/common/SceneLoader.h"
#include "screens/common/SoundPlayer.h"
#include "screens/encounter/EncounterScene.h"
#include "screens/input/InputHandler.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/TipPlacement.h"
#include "services/Services.h"

namespace Trovane {

TipView::TipView(EncounterScene& scene) : _scene(scene), _highlight(Add<HighlightRectangle>()) {
  scene.Anchors.TipHighlight = _highlight;
  // Registered last, so that the highlight is built and anchored before the manager can call.
  scene.Encounter().Tips().SetPresenter(this);
}

bool TipView::AreMenusOpen() const {
  return _scene.IsPaused() || SceneLoader::IsSceneLoaded(SceneName::SettingsMenuScene);
}

void TipView::OnTipCreated(TipName tip) {
  SoundPlayer::PlaySound(SoundName::P_TutorialTip);
  const auto [center, subject] = PlacementOf(tip, _scene.Encounter().Model().GridModel.GridShape().y);
  _box = Add<TipBox>(tip, center, subject, [this] { _scene.Encounter().Tips().ClickTipBox(); });
  _scene.Anchors.TipBox = _box;
  MobileAnalytics::LogDiagnostic(
      fmt::format("Tutorial tip shown: tipId={}, scene={}.", tip, SceneName::EncounterScene));
  // Not every tip has a subject. Without one the highlight is cleared, or it would stay on the
  // subject of the tip before.
  if (subject) {
    _highlight.MoveTo(*subject);
  } else {
    _highlight.Clear();
  }
  // This hides a tooltip that was open before the box came; MayShowTooltip judges the ones that
  // ask later.
  ClearHover();
}

// A click that comes too early is logged and goes no further. Of the accepted ones, only that on
// Tip01 is reported as an event.
void TipView::OnTipClicked(TipName tip, bool isAccepted) {
  MobileAnalytics::LogDiagnostic(fmt::format("Tutorial tip click: tipId={}, animationComplete={}, scene={}.", tip,
                                             isAccepted, SceneName::EncounterScene));
  if (!isAccepted) {
    MobileAnalytics::LogDiagnostic(
        "Tutorial tip click ignored: opening animation has not completed; no analytics trigger.");
  } else if (tip == TipName::Tip01) {
    GamePieces::GetServices().Analytics().WelcomeTapped();
  }
}

void TipView::OnTipClosed(TipName /*tip*/) {
  // The handle may be empty, as it is after a first close, so closing again does nothing to a box.
  if (_box) _box->Close();
  _box = nullptr;
  // What the pointer or the focus rests on may now open the tooltip that the box held back. As when hovered, the
  // front one's stays.
  for (AViewItem* item : std::views::reverse(_scene.Hub().CurrentHoveredViewItems())) item->ShowTooltip();
}

void TipView::ClearHover() {
  _scene.Hub().ClearViewItems();
  _scene.HideTooltip();
}

void TipView::EnterScene(TutorialArea area) { _scene.View().EnterScene(area); }

void TipView::HighlightTargets(const std::vector<ID>& targets) { _scene.View().HighlightSelectionViews(targets); }

}  // namespace Trovane
