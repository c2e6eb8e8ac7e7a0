#pragma once

#include "screens/input/KeyPrompt.h"
#include "screens/input/SceneController.h"
#include "screens/presentation/EncounterAnchors.h"
#include "screens/presentation/RhythmController.h"

namespace Trovane {

class BottomPanelViewItemGroup;
class EncounterController;
class EncounterView;
class GridViewItemGroup;

/// A run on screen: the saved one if there is one, or else a new one of the current choice.
/// The run outlives every view, and comes to a halt before the first of them goes.
class EncounterScene : public SceneController, public KeyPromptGate {
 public:
  EncounterScene();

  EncounterController& Encounter() const { return _encounter; }
  EncounterView& View() const { return _view; }
  /// Where keys enter the board and the bottom panel.
  GridViewItemGroup& BoardGroup() const { return _board; }
  BottomPanelViewItemGroup& PanelGroup() const { return _panel; }

  bool IsPaused() const { return Anchors.PauseMenu != nullptr && Anchors.PauseMenu->IsPaused(); }
  /// Pauses or resumes. The constellation screen cannot be paused.
  void OnPressPauseButton();
  /// A tutorial box is read first: nothing outside it opens a tooltip over it.
  bool MayShowTooltip(const AViewItem& owner, const std::vector<Rect>& areas) const override;
  /// While a tip is up, or the tutorial plays by itself, the launch and reroll keys wait, so their prompts give way.
  bool IsHoldingBack(std::string_view actionName) const override;

  EncounterAnchors Anchors;

 protected:
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  void AddParts();
  void AddPanels();

  EncounterController& _encounter;
  EncounterView& _view;
  GridViewItemGroup& _board;
  BottomPanelViewItemGroup& _panel;
  RhythmController _rhythm;
};

}  // namespace Trovane
