/*
 * Builds the main menu from what `_offer` says is available and sends each button to its scene,
 * popup or panel. Presses that leave the menu go through a scene transition, while the settings,
 * the compendium and the strategy guide are loaded additively. The buttons are chosen only during
 * construction, so a change to the saved run or the language loads the menu scene again. The
 * language picker, the news and the how-to-play guide are instead added as children of this scene;
 * the picker and the guide take the focus through FocusFirst.
 */
#include "screens/shell/MainMenuController.h"

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "rules/core/DataManager.h"
#include "screens/common/LocalizedLabel.h"
#include "screens/common/Punctuation.h"
#include "screens/common/SceneLoader.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/Button.h"
#include "screens/input/ConfirmPromptController.h"
#include "screens/input/InputHandler.h"
#include "screens/input/KeyPrompt.h"
#include "screens/library/GuideButtons.h"
#include "screens/shell/LanguageSelector.h"
#include "screens/shell/MainMenuKeyInputController.h"
#include "screens/shell/MenuScenery.h"
#include "screens/shell/NewsPopup.h"
#include "screens/shell/TitleLogo.h"
#include "screens/shell/TutorialGuideController.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr float Gap = 18;
constexpr Vec2 PlaySize{380, 88};
constexpr Vec2 WideSize{380, 58};
// Two halves and the gap between them fill one wide button: (380 - 18) / 2 = 181, and 181 + 18 +
// 181 = 380.
constexpr Vec2 HalfSize{(WideSize.x - Gap) / 2, WideSize.y};

Button& AddButton(Node& parent, std::string_view key, Vec2 size, const ButtonStyle& style,
                  std::function<void()> action) {
  return parent.Add<Button>(LocalizeMisc(key), size, style, std::move(action));
}

/// Beside the button rather than on its corner, where the focus cursor of the button above would cover it.
template <class T>
T& WithPromptBeside(T& button, std::string_view actionName) {
  // Docking to the right edge with the pivot on the prompt's own left edge starts it 12 units
  // outside the button. The word `template` is required because the type of `button` depends on T.
  button.template Add<KeyPrompt>(actionName).Dock(Align::Right, {12, 0}).Pivoted(Align::Left);
  return button;
}

}  // namespace

MainMenuController::MainMenuController() {
  TakeInput(std::make_unique<MainMenuKeyInputController>(*this));
  SoundPlayer::PlayMusicLoop(SoundName::M_DiceMenu);

  Add<MenuScenery>();
  Add<TitleLogo>().At({0, 250});
  Add<LocalizedLabel>("MenuTagline_Misc", Look::Floating.WithSize(23)).At({0, 140});
  const char* welcomeKey =
      DataManager::IsMobileBuild ? "WelcomeMessageBottom_Misc_Mobile" : "WelcomeMessageBottom_Misc";
  Add<LocalizedLabel>(welcomeKey, Look::Quiet.WithSize(17)).Dock(Align::Bottom, {0, 16});
  AddMainButtons();
  AddCornerButtons();
  // The language comes before the news: on a first launch the news stays closed even if it is due,
  // and ApplyAndExit then leaves it free to appear in the rebuilt menu.
  if (_offer.IsFirstLaunch) {
    OnLanguagePressed();
    // Set after the picker is constructed, which is early enough because only ApplyAndExit reads
    // it.
    _languageSelector->IsFirstLaunch = true;
  } else if (_offer.IsNewsShown) {
    OnNewsPressed();
  }
}

void MainMenuController::AddMainButtons() {
  Node& column = Add<ColumnLayout>(Gap).At({0, -100});
  if (_offer.HasSavedRun) {
    // Resume or start, whichever is offered, is the item that takes the focus first. The column
    // stacks its children in the order they are added, so the order of these calls is the order on
    // screen.
    ViewItemsToStartAt = {AddButton(column, "MenuResume", PlaySize, Buttons::Gold, OnPressResume)};
    WithPromptBeside(AddButton(column, "MenuAbandon", WideSize, Buttons::Red, OnPressDeleteRun), "Cancel");
  } else {
    ViewItemsToStartAt = {AddButton(column, "MenuStart", PlaySize, Buttons::Gold, OnPressStartGame)};
  }

  // An empty percentage means that no compendium button is offered. AddCompendiumButton reads the
  // value without testing it, so it may be called only behind this check.
  if (_offer.CompendiumPercent) AddCompendiumButton(column);
  if (_offer.IsHowToPlayOffered) {
    AddButton(column, "MenuHowToPlay", WideSize, Buttons::Green, [this] { OnHowToPlayPressed(); });
  }
  WithPromptBeside(column.Add<EnterGuideButton>(WideSize), "NavigateNext");

  Node& row = column.Add<RowLayout>(Gap);
  AddButton(row, "MenuOptions", HalfSize, Buttons::Quiet, OnPressOptionsButton);
  AddButton(row, "MenuCredits", HalfSize, Buttons::Quiet, OnCreditsPressed);
}

void MainMenuController::AddCompendiumButton(Node& column) {
  Node& face =
      WithPromptBeside(AddButton(column, "MenuCompendium", WideSize, Buttons::Blue, OnCompendiumPressed), "ShowGuide")
          .Face();
  // The icon is markup inside the text, so the label receives `<sprite name=Trophy>` or `<sprite
  // name=Lock>` with the percentage straight after it.
  const auto figure = fmt::format("<sprite name={}>{}", _offer.IsCompletionShown ? "Trophy" : "Lock",
                                  Percent(*_offer.CompendiumPercent));
  Node& badge = face.Add<Panel>(Look::Well).Sized({84, 36}).Dock(Align::Right, {-12, 0});
  badge.Add<Label>(figure, Look::Number.WithSize(18)).Stretched({3, 0});
}

void MainMenuController::AddCornerButtons() {
  Node& corner = Add().FillingScreen().Add<RowLayout>(14).Dock(Align::TopRight, {-24, -24});
  if (!MainMenu::IsMobileMenu) AddIconButton(corner, "News", [this] { OnNewsPressed(); }).Named("News");
  AddIconButton(corner, "Globe", [this] { OnLanguagePressed(); }).Named("Language");
  AddIconButton(corner, "Cross", OnExitPressed).Named("Exit");
  if (SceneLoader::HasDiscordLink()) {
    AddButton(*this, "MenuCommunity", HalfSize, Buttons::Quiet, OnDiscordPressed).Dock(Align::BottomRight, {-24, 24});
  }
}

void MainMenuController::OnPressStartGame() {
  // The rules decide where a new game begins: the encounter destination means the tutorial, which
  // skips the choice of a character.
  const bool isTutorial = MainMenu::StartGame() == MainMenu::Destination::Encounter;
  SceneLoader::LoadSceneWithTransition(isTutorial ? SceneName::EncounterScene : SceneName::CharacterSelectionScene);
}

void MainMenuController::OnPressResume() { SceneLoader::LoadSceneWithTransition(SceneName::EncounterScene); }

void MainMenuController::OnPressDeleteRun() { ConfirmPromptController::Ask("AbandonRunConfirmPrompt", DeleteRun); }

void MainMenuController::DeleteRun() {
  MainMenu::AbandonSavedRun();
  // `_offer` and the buttons made from it still describe the abandoned run, so the menu is loaded
  // afresh to offer a start in place of resume and abandon.
  SceneLoader::LoadSceneWithTransition(SceneName::MainMenuScene);
}

void MainMenuController::OnPressOptionsButton() { SceneLoader::LoadSceneAdditive(SceneName::SettingsMenuScene); }

void MainMenuController::OnCompendiumPressed() { SceneLoader::LoadSceneAdditive(SceneName::CompendiumSceneAdditive); }

void MainMenuController::OnStrategyGuidePressed() {
  SceneLoader::LoadSceneAdditive(SceneName::StrategyGuideSceneAdditive);
}

void MainMenuController::OnCreditsPressed() { SceneLoader::LoadSceneWithTransition(SceneName::CreditsScene); }

void MainMenuController::OnDiscordPressed() { SceneLoader::OpenDiscordLink(); }

void MainMenuController::OnExitPressed() { SceneLoader::ExitGame(); }

void MainMenuController::ResetDataButton() {
  MainMenu::ResetProgress();
  SceneLoader::LoadSceneWithTransition(SceneName::CharacterSelectionScene);
}

void MainMenuController::OnLanguagePressed() {
  _languageSelector = Add<LanguageSelector>();
  // The picker has already marked the current language in its constructor, so the focus begins on
  // the choice in use.
  FocusFirst(_languageSelector->SelectedButton());
}

void MainMenuController::OnNewsPressed() {
  // The mobile menu has no news button and opens no news; there this call only closes a popup that
  // may be open.
  if (MainMenu::IsMobileMenu) {
    ClosePopupCanvas();
    return;
  }
  // A second press while the news is open does nothing, so popups do not pile up. ClosePopupCanvas
  // empties `_newsPopup`, which lets the news be opened again.
  if (_newsPopup) return;
  _newsPopup = Add<NewsPopup>();
  // The focus moves into the news from wherever it was.
  Hub().ResetHover();
}

void MainMenuController::ClosePopupCanvas() {
  if (_newsPopup) _newsPopup->Destroy();
  _newsPopup = nullptr;
}

void MainMenuController::OnClickRevealPopup() {
  if (_newsPopup && _newsPopup->IsRevealShown()) _newsPopup->OnClickRevealPopup();
}

void MainMenuController::OnHowToPlayPressed() {
  _tutorialGuide = Add<TutorialGuideController>();
  FocusFirst(_tutorialGuide->NextButton());
}

// The hub puts the focus back on a start item as soon as one can be reached.
void MainMenuController::FocusFirst(AViewItem* item) {
  // The new item goes in front and the earlier ones stay behind it, so {start} becomes {language,
  // start} and the menu's own button remains as a fallback. It has to be in place before the hub
  // drops its items and looks for a start item again.
  ViewItemsToStartAt.emplace(ViewItemsToStartAt.begin(), item);
  Hub().ClearViewItems();
}

// The how-to-play guide is closed by its own button only.
bool MainMenuController::ClosePanel() {
  // Noted before anything closes, since closing the news empties `_newsPopup` and a later test
  // would report that nothing had been open. One call closes one panel, the language picker before
  // the news, and false tells the caller that there was none.
  const bool isOpen = _languageSelector || _newsPopup;
  if (_languageSelector) {
    _languageSelector->ApplyAndExit();
  } else if (_newsPopup) {
    ClosePopupCanvas();
  }
  return isOpen;
}

}  // namespace Trovane
