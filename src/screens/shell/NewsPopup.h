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
  bool IsRevealShown() const { return _revealButton->IsActive(); }
  AViewItem* RevealButton() const { return _revealButton; }

 private:
  Routine RevealOneByOne();

  Button* _revealButton = nullptr;
  std::vector<Node*> _lines;
};

}  // namespace Trovane
