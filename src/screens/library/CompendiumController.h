/*
 * Declares a scene that keeps one index for the book's pages and another for the constellation
 * sheet over them. The sheet's handle doubles as its open flag, which the key controller reads to
 * decide which of the two a key turns.
 */
#pragma once

#include <set>
#include <vector>

#include "screens/input/SceneController.h"

namespace Trovane {

class Label;
class Panel;

/// The book of all that the player has met, with the constellations on a sheet of their own over it.
class CompendiumController : public SceneController {
 public:
  CompendiumController();

  void SetPage(int index);
  int CurrentIndex() const { return _currentIndex; }
  void OnPressRightButton();
  void OnPressLeftButton();
  static void OnExitPressed();

  void OnConstellationPressed();
  void OnExitConstellationPressed();
  bool IsConstellationPanelActive() const { return static_cast<bool>(_constellations); }
  // The step is not bounded here: from page 0 the left button asks for page -1, so the range is
  // for SetToConstellationPage to settle.
  void OnPressRightConstellationButton() { SetToConstellationPage(_constellationPage + 1); }
  void OnPressLeftConstellationButton() { SetToConstellationPage(_constellationPage - 1); }

 private:
  void EnsurePageContent(int index);
  void TryEnsurePageContent(int index);
  Routine BuildRemainingPages();
  void SetToConstellationPage(int page);

  Node& _book;
  Label& _title;
  std::vector<Node*> _pages;
  std::vector<Panel*> _dots;
  std::set<int> _contentInitializedPages;
  int _currentIndex = 0;

  Handle<Node> _constellations;
  Handle<Node> _constellationRow;
  Handle<Label> _constellationsPageNumber;
  int _constellationPage = 0;
};

}  // namespace Trovane
