#pragma once

#include <functional>
#include <string_view>

#include "stage/Node.h"

namespace Trovane {

class Label;
class ScrollView;

/// Browses the tree of nodes, and moves, turns, scales or hides the one that is selected.
class ConsoleObjectsPage : public Node {
 public:
  ConsoleObjectsPage();

 protected:
  void OnEnable() override { Select(Selected()); }
  void Update(float deltaTime) override;

 private:
  /// The root, once the selected node is gone.
  Node& Selected() const;
  void Select(Node& node);
  /// The root and this window are left alone, or the console could not undo it.
  void Edit(const std::function<void(Node&)>& change);
  void AddStepper(Node& column, std::string_view key, std::function<void(Node&, float)> step);

  ScrollView& _scroll;
  Node& _list;
  Label& _details;
  Handle<Node> _selected;
};

}  // namespace Trovane
