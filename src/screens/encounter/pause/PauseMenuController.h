#pragma once

#include <vector>

#include "screens/encounter/EncounterScene.h"
#include "screens/input/KeyInputController.h"

namespace Trovane {

class Button;
class DetailsOverlay;
class Label;
class PauseMenuController;

class PauseMenuKeyInputController : public KeyInputController {
 public:
  explicit PauseMenuKeyInputController(PauseMenuController& menu) : _menu(menu) {}

  void OnCancel() override;
  void OnMouseRightClick() override { OnCancel(); }
  void OnMenu() override { OnCancel(); }
  void OnIncrement() override;
  void OnDecrement() override;
  void OnUINavigation() override;
  /// Nothing in the menu has a second action, and the board under it must not be frozen.
  void OnFreeze() override {}

 private:
  PauseMenuController& _menu;
};

/// The pause menu, under a board that shows its details. It takes all input, but the run's time goes on.
class PauseMenuController : public Node, public IPauseMenu {
 public:
  explicit PauseMenuController(EncounterScene& scene);

  bool IsPaused() const override { return _isPaused; }
  void OnPause() override;
  void ResumeGame() override;
  void OnPressTab() override;

  void OnPressLeftButton() { CycleDetails(-1); }
  void OnPressRightButton() { CycleDetails(1); }
  void CycleSpeed(int delta);
  void SetSpeedToIndex(int index);

  /// Goes back to the start of the turn, which the tutorial does not allow.
  void OnPressRestartTurn();
  /// Asks first.
  void OnPressAbandonRun();
  /// The tutorial keeps no save point, so leaving it means starting it again: the player is asked first.
  void OnPressExit();
  static void ExitToMenu();

 private:
  void AddDetailSelector();
  void AddSpeedSelector();
  void AddButtons();
  void CycleDetails(int delta);
  void OnPressDebug();
  void DeleteRun();

  EncounterScene& _scene;
  PauseMenuKeyInputController _keys;
  DetailsOverlay& _details;
  Node& _overlay;
  Node& _statsPanel;
  Node& _bottomPanel;
  Label* _detailTitle = nullptr;
  Button* _resumeButton = nullptr;
  std::vector<Button*> _speedButtons;
  bool _isPaused = false;
  bool _isTransitioning = false;
};

}  // namespace Trovane
