#pragma once

#include <vector>

#include "screens/input/Button.h"

namespace Trovane {

/// The game in four pages, for a newcomer who would rather read than be taught. Its last page starts the first run.
class TutorialGuideController : public Node {
 public:
  TutorialGuideController();

  void OnPressPageButton(int page);
  void OnPressPreviousPageButton();
  void OnPressNextPageButton();
  static void OnStartQuickTutorial();
  static void OnStartLongTutorial();
  void OnPressCloseButton() { Destroy(); }

  AViewItem* NextButton() const { return _next; }

 private:
  int LastPage() const { return static_cast<int>(_pages.size()) - 1; }

  std::vector<Node*> _pages;
  std::vector<Button*> _pageButtons;
  Button* _previous = nullptr;
  Button* _next = nullptr;
  Button* _lessons = nullptr;
  int _currentPage = 0;
};

}  // namespace Trovane
