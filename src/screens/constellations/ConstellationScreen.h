/*
 * Presents the slots of a ConstellationController, which calls the overrides here and is told of
 * button presses in return.
 */
#pragma once

#include <vector>

#include "rules/panels/ConstellationController.h"
#include "screens/constellations/Constellation.h"
#include "screens/input/Button.h"
#include "screens/presentation/EncounterAnchors.h"
#include "screens/presentation/EncounterView.h"

namespace Trovane {

/// The overlay on which the run's three constellations are uncovered, and the button that opens it again.
class ConstellationScreen : public Node, public ConstellationPresenter {
 public:
  ConstellationScreen(EncounterView& view, EncounterAnchors& anchors);

  void OnContentChanged() override;
  void OnShown() override;
  void OnHidden() override;
  // The index is the slot's; at() throws if no panel has it.
  void OnRevealStarted(int index) override { _panels.at(static_cast<std::size_t>(index))->ShakeOffCover(); }
  void OnUncovered(int index) override;
  void ShowProceedButton() override;

 private:
  void AddUnlockTip();
  void AnchorCards();

  ConstellationController& _controller;
  EncounterAnchors& _anchors;
  // Added to the view's commander area, not to this node, so hiding the overlay does not hide it.
  Button& _openButton;
  Label& _previewText;
  std::vector<Constellation*> _panels;
  Handle<Node> _continueButton;
  // Tested before a tip is added, so that showing the screen again does not stack a second one.
  Handle<Node> _unlockTip;
};

}  // namespace Trovane
