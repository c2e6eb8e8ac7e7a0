#pragma once

#include <vector>

#include "screens/input/SceneController.h"
#include "screens/presentation/RhythmController.h"

namespace Trovane {

class EncounterController;
class EncounterView;

/// The pause overlay, as the scene's button and keys drive it.
class IPauseMenu {
 public:
  virtual ~IPauseMenu() = default;

  virtual bool IsPaused() const = 0;
  virtual void OnPause() = 0;
  virtual void ResumeGame() = 0;
  /// Shows or hides the run's details without pausing.
  virtual void OnPressTab() = 0;
};

/// Tippy's covers, through which a finger may peek until it taps the background.
class ICovers {
 public:
  virtual ~ICovers() = default;

  /// Does nothing unless they have been revealed.
  virtual void ResetMobileReveal() = 0;
};

/// What the input routing needs to know of the screen's parts. Each part enters itself; any may be missing.
struct EncounterAnchors {
  IPauseMenu* PauseMenu = nullptr;
  ICovers* Covers = nullptr;
  /// The open tip, which can always be pressed, and the frame round what it talks about.
  Handle<Node> TipBox;
  Handle<Node> TipHighlight;
  Handle<AViewItem> RerollButton;
  Handle<AViewItem> StopButton;
  Handle<AViewItem> ScorePanelTooltip;
  Handle<AViewItem> VictoryHideButton;
  /// From left to right.
  std::vector<Handle<AViewItem>> ConstellationCards;
  Handle<AViewItem> ConstellationTooltip;
};

/// A run on screen: the saved one if there is one, or else a new one of the current choice.
/// The run outlives every view, and comes to a halt before the first of them goes.
class EncounterScene : public SceneController {
 public:
  EncounterScene();

  EncounterController& Encounter() const { return _encounter; }
  EncounterView& View() const { return _view; }

  bool IsPaused() const { return Anchors.PauseMenu != nullptr && Anchors.PauseMenu->IsPaused(); }
  /// Pauses or resumes. The constellation screen cannot be paused.
  void OnPressPauseButton();
  RhythmController& Rhythm() { return _rhythm; }

  EncounterAnchors Anchors;

 protected:
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  void AddParts();
  void AddPanels();

  EncounterController& _encounter;
  EncounterView& _view;
  RhythmController _rhythm;
};

}  // namespace Trovane
