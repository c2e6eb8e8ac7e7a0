#pragma once

#include "rules/shell/StrategyGuide.h"
#include "screens/common/SceneLoader.h"
#include "screens/input/KeyInputController.h"
#include "screens/shell/MainMenuController.h"

namespace Trovane {

/// The news resets the hover itself as it opens, from wherever it is opened.
class MainMenuKeyInputController : public KeyInputController {
 public:
  explicit MainMenuKeyInputController(MainMenuController& menu) : _menu(menu) {}

  // Any choice puts the news away.
  void OnClick() override {
    if (_menu.IsPopupCanvasActive()) {
      _menu.ClosePopupCanvas();
    } else {
      KeyInputController::OnClick();
    }
  }
  void OnCancel() override {
    if (!_menu.ClosePanel() && _menu.HasSavedRun()) MainMenuController::OnPressDeleteRun();
  }
  void OnMouseRightClick() override { _menu.ClosePanel(); }
  void OnMenu() override {}
  // Without a community link the news has nothing else for its proceed key to do, and its button shows it.
  void OnProceed() override {
    // The picker's button, like the cancel key, keeps the language chosen.
    if (_menu.IsLanguageSelectorShown()) {
      _menu.ClosePanel();
      return;
    }
    if (!_menu.IsPopupCanvasActive()) return;
    if (SceneLoader::HasDiscordLink()) {
      MainMenuController::OnDiscordPressed();
    } else {
      _menu.OnClickRevealPopup();
    }
  }
  void OnFreeze() override {
    KeyInputController::OnFreeze();
    _menu.OnClickRevealPopup();
  }
  // A shortcut leads only where a button of the menu does.
  void OnShowGuide() override {
    if (_menu.IsCompendiumOffered() && !_menu.IsPopupCanvasActive()) MainMenuController::OnCompendiumPressed();
  }
  void OnNavigateNext() override {
    if (StrategyGuide::IsOffered() && !_menu.IsPopupCanvasActive()) MainMenuController::OnStrategyGuidePressed();
  }

 private:
  MainMenuController& _menu;
};

}  // namespace Trovane
