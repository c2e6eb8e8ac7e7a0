#pragma once

#include "rules/shell/StrategyGuide.h"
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
  // A shortcut leads only where a button of the menu does.
  void OnShowGuide() override {
    if (_menu.IsCompendiumOffered()) MainMenuController::OnCompendiumPressed();
  }
  void OnNavigateNext() override {
    if (StrategyGuide::IsOffered()) MainMenuController::OnStrategyGuidePressed();
  }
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
