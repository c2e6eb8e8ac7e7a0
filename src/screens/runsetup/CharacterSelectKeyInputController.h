/*
 * Maps keys and the right mouse button to the actions of the commander selection screen. It keeps
 * no state of its own: where a key's meaning depends on the difficulty panel or the mission's
 * button, it asks the screen at each press.
 */
#pragma once

#include "screens/input/KeyInputController.h"
#include "screens/runsetup/CharacterSelectionController.h"

namespace Trovane {

class CharacterSelectKeyInputController : public KeyInputController {
 public:
  explicit CharacterSelectKeyInputController(CharacterSelectionController& screen) : _screen(screen) {}

  void OnCancel() override {
    _screen.IsInDifficultyPanel() ? _screen.HideDifficultyPanel() : CharacterSelectionController::OnExitPressed();
  }

  void OnMouseRightClick() override { OnCancel(); }
  void OnMenu() override { OnCancel(); }
  // The tutorial's completion is the first mission's, on the same button.
  void OnProceed() override {
    // This is asked first, so while the completion button shows, proceeding completes the mission
    // even with the difficulty panel open.
    if (_screen.IsChapterUnlockButtonVisible()) {
      _screen.OnPressCompleteMission();
    } else if (_screen.IsInDifficultyPanel()) {
      _screen.OnPressDifficultyPanelButton();
    } else {
      _screen.OnPressStartGame();
    }
  }

  void OnReroll() override { _screen.OnPressRandom(); }
  void OnFreeze() override { _screen.OnPressDifficultyPanelButton(); }
  void OnIncrement() override {
    if (_screen.IsInDifficultyPanel()) _screen.OnPressNextDifficulty();
  }
  void OnDecrement() override {
    if (_screen.IsInDifficultyPanel()) _screen.OnPressPreviousDifficulty();
  }

 private:
  CharacterSelectionController& _screen;
};

}  // namespace Trovane
