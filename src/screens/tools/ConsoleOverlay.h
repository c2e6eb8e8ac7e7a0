#pragma once

#include "stage/Node.h"

union SDL_Event;

namespace Trovane {

class DebugConsole;
class Label;

/// Lies over every scene of a developer's game: the statistics, and the watch for the gestures that open the console.
class ConsoleOverlay : public Node {
 public:
  explicit ConsoleOverlay(DebugConsole& console);

 protected:
  void Update(float deltaTime) override;

 private:
  void CountFingers(const SDL_Event& event);
  bool IsToggleHeld() const;
  Routine RefreshStatistics();

  DebugConsole& _console;
  Label& _statistics;
  int _fingers = 0;
};

}  // namespace Trovane
