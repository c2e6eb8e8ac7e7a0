/*
 * Runs the screen on which a player picks a commander and a difficulty, completes missions and
 * starts a run. The choices themselves live in RunSelection and RunChoice: a press changes them
 * there first, and the panels are then refreshed from them. Panels sit on movers that slide them
 * in, which lets the tutorial hold some back until a first commander is chosen. Completing a
 * mission runs as a routine that hides the mission panel, shows what was unlocked and ends in
 * PresentNextMission.
 */
#include "screens/runsetup/CharacterSelectionController.h"

#include <memory>
#include <vector>

#include "base/Log.h"
#include "rules/core/DataManager.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/runsetup/Missions.h"
#include "rules/runsetup/RunSelection.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/SceneLoader.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/InputHandler.h"
#include "screens/runsetup/CharacterSelectKeyInputController.h"
#include "screens/runsetup/CommanderDisplay.h"
#include "screens/runsetup/CommanderList.h"
#include "screens/runsetup/CommanderShelf.h"
#include "screens/runsetup/DifficultyPanel.h"
#include "screens/runsetup/MissionPanel.h"
#include "screens/runsetup/PanelMover.h"

namespace Trovane {
namespace {

using ContentGetter::ChapterCount;
using RunSelection::StartVerdict;

constexpr float SideX = 491;
constexpr float SideWidth = 250;
constexpr float PanelsY = 83;
constexpr float CommanderListX = -133;
constexpr float BottomY = -266;
constexpr Vec2 FromBelow{0, -150};

int CurrentCommanderIndex() { return RunSelection::IndexOf(RunChoice::Current().CurrentCommander); }

Node& AddGraduate(Node& parent) {
  Node& graduate = parent.Add().At({CommanderListX, PanelsY});
  graduate.Add<Panel>(Look::Light(Palette::ChronoShade.WithAlpha(0.5F), 120)).Sized({300, 300}).At({0, 40});
  Drift(graduate.Add<Image>(PictureOf(CommanderName::Prospect), 280).At({0, 36}), 12, 1.4F);
  graduate.Add<Label>(LocalizeMisc("SetupGraduate"), Look::Title).At({0, -160});
  return graduate;
}

}  // namespace

// The movers are made first, because AddPanels and AddButtons hang their nodes on them.
CharacterSelectionController::CharacterSelectionController()
    : _bigPanelMover(Add<PanelMover>(Vec2{0, -1100})),
      _difficultyAreaMover(Add<PanelMover>(Vec2{-500, 0})),
      _missionPanelMover(Add<PanelMover>(Vec2{465, 0})),
      _commanderListMover(Add<PanelMover>(FromBelow)),
      _backButtonMover(Add<PanelMover>(FromBelow)),
      _startButtonMover(Add<PanelMover>(FromBelow)) {
  TakeInput(std::make_unique<CharacterSelectKeyInputController>(*this));
  SoundPlayer::PlayMusicLoop(SoundName::M_DiceMenu);
  RunSelection::Open();
  _currentIndex = CurrentCommanderIndex();

  AddPanels();
  AddButtons();
  // This dereferences the panels and the start button, so both Add calls must have run.
  ViewItemsToStartAt = {_difficultyPanel->FirstNode(), _missionPanel->CompleteButton(), *_startButton,
                        *_commanderList->Icons().front()};

  _display->Show(RunChoice::Current().CurrentCommander, false);
  _missionPanel->Show(Missions::Current());
  ShowDifficulty();
  Start(Enter());
}

void CharacterSelectionController::AddPanels() {
  constexpr float Height = CommanderDisplay::PanelSize.y;
  _display =
      &_bigPanelMover.Add<CommanderDisplay>([this] { OnPressPrevious(); }, [this] { OnPressNext(); }).At({0, PanelsY});
  _difficultyArea =
      &_difficultyAreaMover.Add<DifficultyArea>(Vec2{SideWidth, Height - 76}, [this] { ShowDifficultyPanel(); })
           .At({-SideX, PanelsY - 38});
  _missionPanel = &_missionPanelMover.Add<MissionPanel>(Vec2{SideWidth, Height}, [this] { OnPressCompleteMission(); })
                       .At({SideX, PanelsY});

  Node& strip = _commanderListMover.Add<Panel>(Look::Plate).Sized({966, 152}).At({CommanderListX, BottomY});
  _commanderList =
      &strip.Add<CommanderList>([this](int index) { OnPressSpecificIndex(index); }, [this] { OnPressRandom(); });
  _difficultyPanel = &Add<DifficultyPanel>(*this);
}

void CharacterSelectionController::AddButtons() {
  _backButtonMover.Add<Button>(LocalizeMisc("SetupBack"), Vec2{SideWidth, 56}, Buttons::Quiet, OnExitPressed)
      .At({-SideX, 312})
      .WithPrompt("Cancel");
  _startButton =
      &_startButtonMover
           .Add<Button>(LocalizeMisc("SetupStart"), Vec2{SideWidth, 104}, Buttons::Gold, [this] { OnPressStartGame(); })
           .At({SideX, BottomY - 18});
  _startButton->WithPrompt("Proceed");
}

Routine CharacterSelectionController::Enter() {
  co_await WaitForSeconds(0.5);
  _commanderList->Refresh(true);
  SoundPlayer::PlaySound(SoundName::D_DicePanelAppear);
  for (PanelMover* mover : {&_backButtonMover, &_missionPanelMover, &_commanderListMover}) mover->Show();
  // During the tutorial the difficulty area, the start button and the big panel stay away.
  // CompleteTutorial brings in the first, and RevealAfterTutorial the other two.
  if (Missions::Current().What == Mission::Kind::Tutorial) {
    _graduate = AddGraduate(_commanderListMover);
  } else {
    for (PanelMover* mover : {&_difficultyAreaMover, &_startButtonMover, &_bigPanelMover}) mover->Show();
  }
  _display->Shelf().Unfold(1);

  // The first focus goes only to something on the screen, and the panels set off from beyond its edges, so it waits
  // the length of their slide.
  co_await WaitForSeconds(0.3);
  Hub().ResetHover();
}

void CharacterSelectionController::OnPressStartGame() {
  // A press during a transition is dropped before StartRun, so a second press cannot start another
  // run while the scene changes.
  if (SceneLoader::IsTransitioning()) return;
  const StartVerdict verdict = RunSelection::StartRun();
  if (verdict == StartVerdict::Allowed) {
    SceneLoader::LoadSceneWithTransition(SceneName::EncounterScene);
  } else if (verdict != StartVerdict::Locked) {
    SoundPlayer::PlaySound(SoundName::P_Error);
  }
}

void CharacterSelectionController::OnExitPressed() { SceneLoader::LoadSceneWithTransition(SceneName::MainMenuScene); }

void CharacterSelectionController::OnPressSpecificIndex(int index) {
  if (index != _currentIndex) {
    ChangeCommander(index);
  } else if (!_display->IsRotating()) {
    RevealAfterTutorial();
  }
}

void CharacterSelectionController::OnPressRandom() {
  Log::Info("OnPressRandom");
  if (const auto index = RunSelection::PickRandomCommander()) OnPressSpecificIndex(*index);
}

void CharacterSelectionController::ChangeCommander(int index) {
  if (_display->IsRotating()) return;
  RevealAfterTutorial();
  RunSelection::SetCommanderToIndex(index);
  _display->Show(RunChoice::Current().CurrentCommander, index > _currentIndex);
  _currentIndex = index;
  _commanderList->Select(CurrentCommanderIndex());
  _missionPanel->FollowCommander();
  RefreshStartButton();
}

void CharacterSelectionController::RevealAfterTutorial() {
  if (!_firstChoicePrompt) return;
  _firstChoicePrompt->Destroy();
  _firstChoicePrompt = nullptr;
  _startButtonMover.Show();
  _bigPanelMover.Show();
}

void CharacterSelectionController::SetDifficultyToIndex(int index) {
  if (RunSelection::SetDifficultyToIndex(index)) ShowDifficulty();
}

void CharacterSelectionController::SetChallenge(ChallengeName challengeName, int index) {
  if (RunSelection::SetChallenge(challengeName, index)) ShowDifficulty();
}

void CharacterSelectionController::OnPressNextDifficulty() {
  const int index = RunSelection::CurrentDifficultyIndex();
  if (index >= 0 && index + 1 < ChapterCount) SetDifficultyToIndex(index + 1);
}

void CharacterSelectionController::OnPressPreviousDifficulty() {
  if (const int index = RunSelection::CurrentDifficultyIndex(); index > 0) SetDifficultyToIndex(index - 1);
}

void CharacterSelectionController::ShowDifficulty() {
  _difficultyArea->Refresh();
  _difficultyPanel->Refresh();
  _commanderList->MarkGauntlet();
  RefreshStartButton();
}

void CharacterSelectionController::RefreshStartButton() {
  // Only a commander outside the gauntlet trio locks the button, even one that is locked itself or under a locked
  // challenge; any other refusal leaves it as it is.
  const bool isLocked = RunSelection::IsBarredFromGauntlet(RunChoice::Current().CurrentCommander);
  _startButton->SetStyle(isLocked ? Buttons::Quiet : Buttons::Gold);
  _startButton->SetCaption((isLocked ? "<sprite name=Lock> " : "") + LocalizeMisc("SetupStart"));
}

// The key controller takes its focus from the hover reset as the panel opens or closes, so it needs no event of it.
void CharacterSelectionController::ShowDifficultyPanel() {
  _difficultyPanel->Show();
  Hub().ResetHover();
}

void CharacterSelectionController::HideDifficultyPanel() {
  _difficultyPanel->Hide();
  Hub().ResetHover();
}

bool CharacterSelectionController::IsInDifficultyPanel() const { return _difficultyPanel->IsOpen(); }

bool CharacterSelectionController::IsChapterUnlockButtonVisible() const {
  return _missionPanel->CompleteButton().IsActiveInHierarchy();
}

void CharacterSelectionController::OnPressCompleteMission() {
  const bool isTutorial = Missions::Current().What == Mission::Kind::Tutorial;
  // A second press while a completion plays would climb the next rung unseen, before its mission had been shown.
  if (_completion.IsRunning() || !Missions::Complete()) return;
  if (!isTutorial) SoundPlayer::PlaySound(SoundName::P_GachaReward);
  _missionPanelMover.Hide();
  HideDifficultyPanel();
  SoundPlayer::PlaySound(SoundName::D_DicePanelLeave);
  _completion = Start(isTutorial ? CompleteTutorial() : CompleteMission());
}

Routine CharacterSelectionController::CompleteTutorial() {
  if (_graduate) _graduate->TweenScale(0, 0.3F).Ease(InBack).OnComplete([this] { _graduate->Destroy(); });
  _difficultyAreaMover.Show();
  _firstChoicePrompt = _commanderListMover.Add<ColumnLayout>(12).At({CommanderListX, -110});
  _firstChoicePrompt->Add<Label>(LocalizeMisc("SetupChooseFirst"), Look::Title.WithSize(34));
  _firstChoicePrompt->Add<Image>("icons/ArrowDown", 48);
  Drift(*_firstChoicePrompt, -12, 0.6F);

  SetDifficultyToIndex(0);
  _commanderList->Refresh(false);
  _display->Refresh(RunChoice::Current().CurrentCommander);
  SoundPlayer::PlaySound(SoundName::P_MoveWoosh);
  co_await WaitForSeconds(0.5);
  co_await PresentNextMission();
}

Routine CharacterSelectionController::CompleteMission() {
  const int chapter = DataManager::LoggerDataSO().CurrentMaxUnlockedDifficulty;
  co_await WaitForSeconds(0.5);

  if (chapter <= ChapterCount) {
    _commanderList->Refresh(false);
    if (chapter < ChapterCount) SoundPlayer::PlaySound(SoundName::P_MoveWoosh);
    co_await WaitForSeconds(0.8);
    RunSelection::SetDifficultyToIndex(chapter - 1);
  } else {
    co_await WaitForSeconds(0.5);
  }
  // The new rung may have unlocked the commander on show, or a partner for the Overseer.
  RunSelection::SetCommanderToIndex(_currentIndex);
  _display->Refresh(RunChoice::Current().CurrentCommander);
  ShowDifficulty();
  co_await PresentNextMission();
}

Routine CharacterSelectionController::PresentNextMission() {
  ShowDifficultyPanel();
  SoundPlayer::PlaySound(SoundName::D_PanelWhoosh);
  co_await WaitForSeconds(1);

  _missionPanel->Show(Missions::Current());
  _missionPanelMover.Show();
  SoundPlayer::PlaySound(SoundName::D_DicePanelAppear);
}

}  // namespace Trovane
