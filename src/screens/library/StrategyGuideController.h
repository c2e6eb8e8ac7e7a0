#pragma once

#include <vector>

#include "screens/input/SceneController.h"

namespace Trovane {

class ArtifactView;
class GuidePageButton;

/// A book of hints, which opens over a menu and gains a page with every run.
class StrategyGuideController : public SceneController {
 public:
  StrategyGuideController();

  /// Shows a page, which from then on counts as read.
  void SetPage(int index);
  int CurrentIndex() const { return _currentIndex; }
  GuidePageButton& GetCurrentPageButton() const { return *_guideButtons[static_cast<std::size_t>(_currentIndex)]; }
  /// Null on a page without artifacts.
  ArtifactView* GetLeftmostActiveArtifactView() const;

  // Both wrap round within the unlocked pages.
  void OnPressRightButton();
  void OnPressLeftButton();
  static void OnExitPressed();

 private:
  void AddContents();

  Node& _plate;
  Handle<Node> _page;
  std::vector<GuidePageButton*> _guideButtons;
  int _currentIndex = 0;
};

}  // namespace Trovane
