/*
 * Declares the node that shows tips for the TipManager, with one lasting highlight and a box that
 * comes and goes with each tip.
 */
#pragma once

#include "rules/panels/TipManager.h"
#include "screens/presentation/TipBox.h"

namespace Trovane {

class EncounterScene;

/// Shows the encounter's tips, and stages the screen for the tutorial.
class TipView : public Node, public TipPresenter {
 public:
  explicit TipView(EncounterScene& scene);

  bool AreMenusOpen() const override;
  void OnTipCreated(TipName tip) override;
  void OnTipClicked(TipName tip, bool isAccepted) override;
  void OnTipClosed(TipName tip) override;
  void ClearHighlight() override { _highlight.Clear(); }
  void ClearHover() override;
  void EnterScene(TutorialArea area) override;
  void HighlightTargets(const std::vector<ID>& targets) override;

 protected:
  // Asked anew each frame, so the tips take input again by themselves once the menus have closed.
  void LateUpdate() override { IsInteractive = !AreMenusOpen(); }

 private:
  EncounterScene& _scene;
  HighlightRectangle& _highlight;
  // Empty until the first tip and again after each close, hence a handle and not a reference like
  // the highlight.
  Handle<TipBox> _box;
};

}  // namespace Trovane
