#pragma once

#include <vector>

#include "screens/input/Button.h"

namespace Trovane {

/// What this release brings, over the main menu. Its lines are hidden behind a button, and come in one by one.
class NewsPopup : public Node {
 public:
  NewsPopup();

  /// Shows every line, one after another.
  void OnClickRevealPopup();
  bool IsRevealShown() const { return _reveal->IsActive(); }

 private:
  Routine RevealOneByOne();

  /// The button that brings the lines in, under a picture.
  Node* _reveal = nullptr;
  std::vector<Node*> _lines;
};

}  // namespace Trovane
