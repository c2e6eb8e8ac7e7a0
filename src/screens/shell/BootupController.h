#pragma once

#include <string>

#include "stage/Scene.h"

namespace Trovane {

/// The first scene: three logos, and then a title screen that waits for a tap or a key.
class BootupController : public Scene {
 public:
  BootupController();

  /// Leaves for the main menu, once. The logos are always seen whole: a press counts only on the title screen.
  void OnPressAnything();

 protected:
  void Update(float deltaTime) override;

 private:
  Routine StartUp();
  Routine ShowLogo(std::string name, double holdSeconds, double restSeconds);
  Routine ShowMainScreen();

  Node& _canvas;
  Node* _titleScreen = nullptr;
  Node* _prompt = nullptr;
  RoutineHandle _startUp;
  bool _isOnTop = false;
  bool _isTitleShown = false;
  bool _isEndingScene = false;
  bool _isPulsing = false;
  bool _isNewlyShown = true;
};

}  // namespace Trovane
