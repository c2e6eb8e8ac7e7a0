#pragma once

#include "screens/input/KeyInputController.h"
#include "screens/shell/MainMenuController.h"
#include "screens/shell/TutorialGuideController.h"

namespace Trovane {

class MainMenuKeyInputController : public KeyInputController {
 public:
  explicit MainMenuKeyInputController(MainMenuController& menu) : _menu(menu) {}

  void OnCancel() override {
    if (!_menu.ClosePanel() && _menu.HasSavedRun()) MainMenuController::OnPressDeleteRun();
  }
  void OnMouseRightClick() override { _menu.ClosePanel(); }
  void OnMenu() override {}
  void OnShowGuide() override { MainMenuController::OnCompendiumPressed(); }
  void OnNavigateNext() override { MainMenuController::OnStrategyGuidePressed(); }
  void OnIncrement() override {
    if (auto* guide = _menu.TutorialGuide()) guide->OnPressNextPageButton();
  }
  void OnDecrement() override {
    if (auto* guide = _menu.TutorialGuide()) guide->OnPressPreviousPageButton();
  }

 private:
  MainMenuController& _menu;
};

}  // namespace Trovane
