#pragma once

#include "rules/shell/MainMenu.h"
#include "screens/input/SceneController.h"

namespace Trovane {

class LanguageSelector;
class NewsPopup;
class TutorialGuideController;

/// The title, and the way to every other screen.
class MainMenuController : public SceneController {
 public:
  MainMenuController();

  static void OnPressStartGame();
  static void OnPressResume();
  /// Asks first.
  static void OnPressDeleteRun();
  static void DeleteRun();
  static void OnPressOptionsButton();
  static void OnCompendiumPressed();
  static void OnStrategyGuidePressed();
  static void OnCreditsPressed();
  static void OnDiscordPressed();
  static void OnExitPressed();
  void OnLanguagePressed();
  void OnNewsPressed();
  void ClosePopupCanvas();
  bool IsPopupCanvasActive() const { return static_cast<bool>(_newsPopup); }
  bool IsLanguageSelectorShown() const { return static_cast<bool>(_languageSelector); }
  /// Brings in the lines of the news, unless they are in already.
  void OnClickRevealPopup();
  void OnHowToPlayPressed();
  /// Wipes the profile without asking, so no player's control leads here.
  static void ResetDataButton();

  bool HasSavedRun() const { return _offer.HasSavedRun; }
  bool IsCompendiumOffered() const { return _offer.CompendiumPercent.has_value(); }
  /// Null unless it is open.
  TutorialGuideController* TutorialGuide() const { return _tutorialGuide.Get(); }
  /// Leaves the language picker or the news. False if neither is open.
  bool ClosePanel();

 private:
  void AddMainButtons();
  void AddCompendiumButton(Node& column);
  void AddCornerButtons();
  void FocusFirst(AViewItem* item);

  MainMenu::Offer _offer = MainMenu::Open();
  Handle<LanguageSelector> _languageSelector;
  Handle<NewsPopup> _newsPopup;
  Handle<TutorialGuideController> _tutorialGuide;
};

}  // namespace Trovane
