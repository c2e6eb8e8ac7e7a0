#pragma once

#include <cstddef>
#include <vector>

#include "screens/input/SceneController.h"

namespace Trovane {

class Button;

/// The developer console's window: the log, the tree of nodes, and the machine with the scenes that can be opened.
class ConsoleWindow : public SceneController {
 public:
  static constexpr Vec2 PageSize{1160, 570};

  ConsoleWindow();

 private:
  void ShowPage(std::size_t index);

  std::vector<Button*> _tabs;
  std::vector<Node*> _pages;
};

}  // namespace Trovane
