#pragma once

#include <vector>

#include "screens/input/ViewItem.h"

namespace Trovane {

/// The pause overlay, as the scene's button and keys drive it.
class HighlightRectangle;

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
  Handle<HighlightRectangle> TipHighlight;
  Handle<AViewItem> RerollButton;
  Handle<AViewItem> StopButton;
  Handle<AViewItem> ScorePanelTooltip;
  Handle<AViewItem> VictoryHideButton;
  /// From left to right.
  std::vector<Handle<AViewItem>> ConstellationCards;
  Handle<AViewItem> ConstellationTooltip;
};

}  // namespace Trovane
