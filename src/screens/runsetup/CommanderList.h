#pragma once

#include <functional>
#include <vector>

#include "screens/runsetup/CommanderIconView.h"

namespace Trovane {

/// The strip of commanders, which grows with the chapter ladder, and the die that picks one of them.
class CommanderList : public Node {
 public:
  CommanderList(const std::function<void(int index)>& onChosen, std::function<void()> onRandom);

  const std::vector<CommanderIconView*>& Icons() const { return _icons; }

  /// Brings in those who have become visible. Unless `fast`, the others first glide aside. The row is placed by hand,
  /// not by a layout pass that could leave an icon off its place, so it needs no snap besides `fast`.
  void Refresh(bool fast);
  void Select(int index);
  /// Marks who may run the gauntlet while that is the chosen challenge.
  void MarkGauntlet();

 private:
  void PlaceRow(const std::vector<Node*>& row, float y, bool fast);

  Node& _rows;
  std::vector<CommanderIconView*> _icons;
  Node* _randomButton;
};

}  // namespace Trovane
