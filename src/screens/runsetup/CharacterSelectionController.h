#pragma once

#include "rules/core/ChallengeName.h"
#include "screens/input/SceneController.h"

namespace Trovane {

class Button;
class CommanderDisplay;
class CommanderList;
class DifficultyArea;
class DifficultyPanel;
class Label;
class MissionPanel;
class PanelMover;

/// The screen before a run: who leads it, under which chapter or challenge, and the mission that opens the next one.
class CharacterSelectionController : public SceneController {
 public:
  CharacterSelectionController();

  void OnPressStartGame();
  static void OnExitPressed();

  // These are ignored while a portrait swings.
  void OnPressNext() { ChangeCommander(_currentIndex + 1); }
  void OnPressPrevious() { ChangeCommander(_currentIndex - 1); }
  void OnPressSpecificIndex(int index);
  void OnPressRandom();

  void SetDifficultyToIndex(int index);
  void SetChallenge(ChallengeName challengeName, int index);
  void OnPressNextDifficulty();
  void OnPressPreviousDifficulty();

  void OnPressDifficultyPanelButton() { IsInDifficultyPanel() ? HideDifficultyPanel() : ShowDifficultyPanel(); }
  void ShowDifficultyPanel();
  void HideDifficultyPanel();
  bool IsInDifficultyPanel() const;

  /// The tutorial counts as the first mission. One completion plays out at a time.
  void OnPressCompleteMission();
  bool IsChapterUnlockButtonVisible() const;

 private:
  void AddPanels();
  void AddButtons();
  Routine Enter();

  void ChangeCommander(int index);
  void RevealAfterTutorial();
  void ShowDifficulty();
  void RefreshStartButton();

  Routine CompleteTutorial();
  Routine CompleteMission();
  Routine PresentNextMission();

  PanelMover& _bigPanelMover;
  PanelMover& _difficultyAreaMover;
  PanelMover& _missionPanelMover;
  PanelMover& _commanderListMover;
  PanelMover& _backButtonMover;
  PanelMover& _startButtonMover;

  CommanderDisplay* _display = nullptr;
  DifficultyArea* _difficultyArea = nullptr;
  MissionPanel* _missionPanel = nullptr;
  CommanderList* _commanderList = nullptr;
  DifficultyPanel* _difficultyPanel = nullptr;
  Button* _startButton = nullptr;
  /// Fills the stage until the tutorial is signed off.
  Handle<Node> _graduate;
  /// Stands in for the big panel from the end of the tutorial until a commander is pressed.
  Handle<Node> _firstChoicePrompt;

  /// Runs on past the ends of the list, so that it tells which way the portraits swing.
  int _currentIndex = 0;
  RoutineHandle _completion;
};

}  // namespace Trovane
