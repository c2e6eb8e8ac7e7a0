/*
 * Runs the pause menu that slides over an encounter. OnPause and ResumeGame mirror each other:
 * each swaps the key controller, shows or hides the details overlay, and slides the bottom panel,
 * with _isTransitioning turning away any further call until the slide ends. While paused, keys go
 * through PauseMenuKeyInputController to the same methods as the buttons. The game speed is kept
 * in the logger data and the detail type in the overlay, so the menu only displays both.
 */
#include "screens/encounter/pause/PauseMenuController.h"

#include <functional>
#include <string_view>
#include <utility>

#include "rules/core/DataManager.h"
#include "rules/core/saves/SaveManager.h"
#include "rules/encounter/EncounterController.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SceneLoader.h"
#include "screens/common/SoundPlayer.h"
#include "screens/common/WrapIndex.h"
#include "screens/encounter/pause/DetailsOverlay.h"
#include "screens/input/Button.h"
#include "screens/input/ConfirmPromptController.h"
#include "screens/input/InputHandler.h"
#include "screens/input/KeyPrompt.h"
#include "screens/library/GuideButtons.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/tools/DebugPanel.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr float SlideTime = 0.3F;
constexpr float HiddenY = -400;
constexpr float SlideOvershoot = 1.25F;
/// The plate runs off the bottom of even a tall window.
constexpr Vec2 PlateSize{1248, 2000};
constexpr float PlateTop = -158;
constexpr float ButtonsY = -258;
constexpr float CaptionSize = 23;
constexpr float DetailSelectorY = -124;

void OpenOptions() { SceneLoader::LoadSceneAdditive(SceneName::SettingsMenuScene); }

// The save comes first because the next scene may read it, as EncounterScene does when it opens a
// saved run.
void SaveAndLoad(SceneName scene) {
  SaveManager::SaveGame();
  SceneLoader::LoadSceneWithTransition(scene);
}

}  // namespace

void PauseMenuKeyInputController::OnCancel() { _menu.ResumeGame(); }
void PauseMenuKeyInputController::OnIncrement() { _menu.OnPressRightButton(); }
void PauseMenuKeyInputController::OnDecrement() { _menu.OnPressLeftButton(); }
// This key only steps forward, so the wrap in CycleSpeed is its one way back to the first speed.
void PauseMenuKeyInputController::OnUINavigation() { _menu.CycleSpeed(1); }

PauseMenuController::PauseMenuController(EncounterScene& scene)
    : _scene(scene),
      _keys(*this),
      _details(Add<DetailsOverlay>(scene.View())),
      _overlay(Add().Hidden()),
      _statsPanel(_overlay.Add()),
      _bottomPanel(_overlay.Add()) {
  // Until this is set, EncounterScene::IsPaused is false and its pause button does nothing.
  scene.Anchors.PauseMenu = this;
  _overlay.Layer = Layers::Pause;
  // The order of -1 keeps it behind the menu's own buttons while it covers the encounter.
  _overlay.Add<BlockerViewItem>().FillingScreen().Order = -1;
  _bottomPanel.Add<Panel>(Look::Bordered(Look::Plate, Palette::BrightBorder))
      .Sized(PlateSize)
      .Pivoted(Align::Top)
      .At({0, PlateTop});
  AddDetailSelector();
  AddSpeedSelector();
  AddButtons();
}

void PauseMenuController::AddDetailSelector() {
  Node& bar = _statsPanel.Add().Sized({EncounterLayout::Board.Size.x, 56}).At({0, DetailSelectorY});
  bar.Add<Panel>(Look::Plate).Sized({EncounterLayout::Board.Size.x, 76}).Dock(Align::Top);  // Its foot is tucked away.
  _detailTitle = &bar.Add<Label>("", Look::Heading.WithSize(22).WithColor(Palette::Gold)).Stretched({70, 4});
  AddIconButton(bar, "ArrowLeft", [this] { OnPressLeftButton(); })
      .WithPrompt("Decrement")
      .Dock(Align::Left)
      .Named("PreviousDetail");
  AddIconButton(bar, "ArrowRight", [this] { OnPressRightButton(); })
      .WithPrompt("Increment")
      .Dock(Align::Right)
      .Named("NextDetail");
  // A step of 0 keeps the current type and fills in the title, which was created empty. It has to
  // come after _detailTitle is set.
  CycleDetails(0);
}

void PauseMenuController::AddSpeedSelector() {
  Node& well = _bottomPanel.Add<Panel>(Look::Well).Sized({270, 160}).At({-471, ButtonsY});
  well.Add<Label>(LocalizeMisc("PauseSpeed"), Look::Caption.WithSize(22)).Sized({240, 36}).At({0, 44});
  well.Add<KeyPrompt>("UINavigation").Dock(Align::TopRight, {-10, 12});
  Node& row = well.Add<RowLayout>(8).At({0, -20});
  // Speeds count from 0 and captions from 1, so the button marked 1 sets index 0. The buttons are
  // stored in the same order, which SetSpeedToIndex relies on to find the chosen one.
  for (int speed = 0; speed < GameSpeedCount; ++speed) {
    auto& button = row.Add<Button>(fmt::to_string(speed + 1), Vec2{56, 66}, Buttons::Quiet,
                                   [this, speed] { SetSpeedToIndex(speed); });
    _speedButtons.push_back(&button.Named(fmt::format("Speed{}", speed)));
  }
}

void PauseMenuController::AddButtons() {
  const auto add = [](Node& row, std::string_view key, float width, const ButtonStyle& style,
                      std::function<void()> action) -> Button& {
    auto& button = row.Add<Button>(LocalizeMisc(key), Vec2{width, 66}, style, std::move(action));
    button.Caption().Style.Size = CaptionSize;
    return button;
  };
  Node& upper = _bottomPanel.Add<RowLayout>(14).At({0, ButtonsY + 45});
  // Keeps the upper row as wide as the lower one, whose three buttons and two gaps take 3 * 200 +
  // 2 * 14 = 628. Without the debug button there are two buttons and one gap: 2 * 307 + 14 = 628.
  const float upperWidth = DebugController::IsAvailable() ? 200 : 307;
  add(upper, "MenuOptions", upperWidth, Buttons::Blue, OpenOptions);
  upper.Add<EnterGuideButton>(Vec2{upperWidth, 66}).Caption().Style.Size = CaptionSize;
  if (DebugController::IsAvailable()) add(upper, "DebugOpen", upperWidth, Buttons::Green, [this] { OnPressDebug(); });
  Node& lower = _bottomPanel.Add<RowLayout>(14).At({0, ButtonsY - 39});
  add(lower, "MenuAbandon", 200, Buttons::Red, [this] { OnPressAbandonRun(); });
  add(lower, "PauseExit", 200, Buttons::Quiet, [this] { OnPressExit(); });
  add(lower, "PauseRestartTurn", 200, Buttons::Quiet, [this] { OnPressRestartTurn(); }).Named("RestartTurn");

  const auto resume = [this] { ResumeGame(); };
  _resumeButton = &_bottomPanel.Add<Button>(LocalizeMisc("PauseResume"), Vec2{270, 150}, Buttons::Gold, resume);
  _resumeButton->WithPrompt("Menu").At({471, ButtonsY + 3});
  // It lies over the pause button, so that a second press in the same place resumes.
  AddIconButton(_statsPanel, "Cross", resume).At(EncounterLayout::PauseButton.Center).Named("Unpause");
}

void PauseMenuController::OnPause() {
  // Tests and sets the flag in one step. A call during a slide leaves it true and returns; the
  // slide's OnComplete is what clears it.
  if (std::exchange(_isTransitioning, true)) return;
  _isPaused = true;
  _scene.ViewItemsToStartAt = {*_resumeButton};  // The encounter rebuilds this list each frame once it is unpaused.
  _scene.Hub().SwapKeyInputController(&_keys);
  _details.SetVisible(true);
  // A step of 0 leaves the speed alone but colours its button, as all of them are built in the
  // quiet style.
  CycleSpeed(0);

  // ResumeGame undoes these two at different times, the input at once and the activity after its
  // slide, so both are set again here.
  _overlay.SetActive(true);
  _overlay.IsInteractive = true;
  _statsPanel.Faded(0).TweenAlpha(1, 0.5F);
  SoundPlayer::PlaySound(SoundName::D_DicePanelAppear);
  _bottomPanel.At({0, HiddenY}).TweenMoveY(0, SlideTime).Ease(OutBackBy(SlideOvershoot)).OnComplete([this] {
    _isTransitioning = false;
  });
}

// A press during the opening slide is ignored too, since both directions share the flag.
void PauseMenuController::ResumeGame() {
  if (std::exchange(_isTransitioning, true)) return;
  _isPaused = false;
  // Null takes the menu's keys out again, so that the encounter's own controller answers.
  _scene.Hub().SwapKeyInputController(nullptr);
  _details.SetVisible(false);

  // Input ends now, but the overlay stays active so that the slide can be seen; OnComplete
  // switches it off.
  _overlay.IsInteractive = false;
  // The fade-in lasts 0.5 seconds and the slide only 0.3, so a resume in between finds it still
  // running. Completing it brings the alpha to 1, and the fade-out starts from there.
  _statsPanel.CompleteTweens();
  _statsPanel.TweenAlpha(0, SlideTime);
  SoundPlayer::PlaySound(SoundName::D_DicePanelLeave);
  _bottomPanel.TweenMoveY(HiddenY, SlideTime).OnComplete([this] {
    _isTransitioning = false;
    _overlay.SetActive(false);
  });
}

void PauseMenuController::OnPressDebug() {
  // The panel is added under the same IsAvailable test as the button that leads here, so Find has
  // one to return.
  _scene.Find<DebugPanel>()->Controller().SetupDebug();
  ResumeGame();
}

void PauseMenuController::OnPressTab() {
  // Shows the details without pausing. While the overlay is active, slides included, OnPause and
  // ResumeGame decide whether they show, and a toggle would put them out of step.
  if (!_overlay.IsActive()) _details.SetVisible(!_details.IsDetailsVisible());
}

void PauseMenuController::CycleDetails(int delta) {
  _details.Cycle(delta);
  _detailTitle->SetText(Localize(_details.CurrentDetailType(), "_Misc"));
}

void PauseMenuController::CycleSpeed(int delta) {
  // One step on from the last speed lands on the first, and one step back from the first lands on
  // the last. With four speeds, 3 + 1 wraps to 0.
  SetSpeedToIndex(WrapIndex(DataManager::LoggerDataSO().GameSpeed + delta, GameSpeedCount));
}

void PauseMenuController::SetSpeedToIndex(int index) {
  DataManager::LoggerDataSO().GameSpeed = index;
  // The counter moves on after each comparison, whether or not it matches, so every button is
  // restyled and just the one at index turns green.
  for (int speed = 0; Button * button : _speedButtons)
    button->SetStyle(speed++ == index ? Buttons::Green : Buttons::Quiet);
}

void PauseMenuController::OnPressRestartTurn() {
  // Restarting means saving and loading this same scene again. When the encounter refuses, nothing
  // is saved and only the error sound plays.
  if (_scene.Encounter().CanRestartTurn()) {
    SaveAndLoad(SceneName::EncounterScene);
  } else {
    SoundPlayer::PlaySound(SoundName::P_Error);
  }
}

void PauseMenuController::OnPressExit() {
  // With the tutorial unfinished, leaving is put to the player first, and ExitToMenu is handed
  // over as the action to confirm.
  if (DataManager::LoggerDataSO().IsTutorialComplete) return ExitToMenu();
  ConfirmPromptController::Ask("TutorialExitConfirmPrompt", ExitToMenu);
}

void PauseMenuController::ExitToMenu() { SaveAndLoad(SceneName::MainMenuScene); }

void PauseMenuController::OnPressAbandonRun() {
  ConfirmPromptController::Ask("AbandonRunConfirmPrompt", [this] { DeleteRun(); });
}

// Unlike the other ways out, this one does not pass through SaveAndLoad: the run is abandoned
// first, and then the character selection is loaded.
void PauseMenuController::DeleteRun() {
  _scene.Encounter().AbandonRun();
  SceneLoader::LoadSceneWithTransition(SceneName::CharacterSelectionScene);
}

}  // namespace Trovane
