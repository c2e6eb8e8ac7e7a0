#pragma once

namespace Trovane {

/// Shows a selection and the marks of a preview. It asks the `SelectionController` what may be picked.
class SelectionPresenter {
 public:
  virtual ~SelectionPresenter() = default;

  /// Lights the candidates and the card that asks, and gives key focus to the nearest candidate.
  virtual void OnSelectionStarted() {}
  virtual void OnSelectionEnded() {}
  virtual void UnhighlightSelectionViews() {}
  /// Sends key focus back to the screen's first item.
  virtual void ResetHover() {}
  /// Wipes what previews have painted.
  virtual void ResetPreviews() {}
};

}  // namespace Trovane
