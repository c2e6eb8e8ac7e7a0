#pragma once

#include <functional>

#include "rules/core/CommanderName.h"
#include "stage/Ui.h"

namespace Trovane {

class ArtifactView;
class CommanderShelf;

/// The big panel: the chosen commander's portrait, level and starter, over the shelf.
class CommanderDisplay : public Node {
 public:
  static constexpr Vec2 PanelSize{700, 514};

  CommanderDisplay(std::function<void()> onPrevious, std::function<void()> onNext);

  /// The old portrait swings out and the new one in.
  void Show(CommanderName commander, bool isRotatingLeft);
  /// What an unlock changes, while the portrait stays as it is.
  void Refresh(CommanderName commander);
  bool IsRotating() const { return _swing.IsRunning(); }
  CommanderShelf& Shelf() const { return _shelf; }

 private:
  Routine Swing(CommanderName commander, float angle);
  void Fill(CommanderName commander);

  Node& _frame;
  Node& _window;
  Handle<Node> _portrait;
  /// The portrait swinging out, until the next one has come in.
  Handle<Node> _leaving;
  Label& _name;
  Label& _level;
  ArtifactView& _starter;
  Label& _starterTitle;
  Label& _starterText;
  CommanderShelf& _shelf;
  RoutineHandle _swing;
};

}  // namespace Trovane
