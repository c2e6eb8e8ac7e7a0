#pragma once

#include <vector>

#include "screens/input/SceneController.h"

namespace Trovane {

/// The credits: pages that slide past, on a flight through the solar system.
/// Our scenes lay themselves out for any shape of window, and the game plays no video, so nothing here or elsewhere
/// hides by aspect ratio, lifts a letterbox over the encounter, shifts the commander panels or waits for a frame.
class CreditsController : public SceneController {
 public:
  CreditsController();

  void OnPressNextPageButton() { TurnPage(1); }
  void OnPressPreviousPageButton() { TurnPage(-1); }
  void OnPressExitButton();

  int CurrentPageIndex() const { return _currentPageIndex; }

 private:
  void AddPlanets();
  void AddPages();
  void AddButtons();

  void TurnPage(int delta);
  void BringInPage(int delta);
  Routine SwapButtons(double returnTime);
  void ShowButtonsOfPage();
  int PageCount() const { return static_cast<int>(_pageList.size()); }
  Node& CurrentPage() const { return *_pageList[static_cast<std::size_t>(_currentPageIndex)]; }

  Node& _backgroundMover;
  Node& _buttons;
  Node* _upButton = nullptr;
  Node* _downButton = nullptr;
  Node* _exitButton = nullptr;
  std::vector<Node*> _pageList;
  int _currentPageIndex = 0;
  bool _isTransitioning = false;
};

}  // namespace Trovane
