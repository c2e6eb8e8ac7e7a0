#include "rules/shell/MainMenu.h"

#include <utility>

#include "rules/core/DataManager.h"
#include "rules/core/RunChoice.h"
#include "rules/core/RunRecords.h"
#include "rules/core/saves/SaveManager.h"
#include "rules/encounter/ContentGetter.h"

namespace Trovane::MainMenu {
namespace {

void CompleteTutorial() {
  DataManager::LoggerDataSO().IsTutorialComplete = true;
  DataManager::LoggerDataSO().GetAchievement(AchievementName::CompleteTutorial);
}

void ChooseTutorial(auto& choice) {
  choice.CurrentChallenge = ChallengeName::None;
  choice.CurrentCommander = CommanderName::Prospect;
  choice.CurrentDifficulty = DifficultyName::Tutorial;
}

}  // namespace

NewsMemory& News() {
  static NewsMemory memory;
  return memory;
}

Offer Open() {
  Offer offer;
  NewsMemory& news = News();
  offer.IsFirstLaunch = !std::exchange(DataManager::SettingsData().hasShownLanguageSelector, true);
  // The first launch gives the language picker, which reopens the menu; the news may come then.
  if (!offer.IsFirstLaunch && !IsMobileMenu && !news.hasShownPopup && !news.DontShowPopup &&
      DataManager::SettingsData().HasNewNews) {
    offer.IsNewsShown = news.hasShownPopup = true;
    // Read once, the news waits for the next release; the menu's news button still opens it.
    DataManager::SettingsData().HasNewNews = false;
    SaveManager::SaveGame();
  }
  news.DontShowPopup = false;
  offer.HasSavedRun = DataManager::PlayerHasRunInProgress();
  if (DataManager::LoggerDataSO().UnlockAllMode) CompleteTutorial();
  if (DataManager::LoggerDataSO().IsTutorialComplete) {
    const auto [completion, unlocks] = ContentGetter::GetCompletionPercent();
    offer.IsCompletionShown = unlocks >= 100;
    offer.CompendiumPercent = offer.IsCompletionShown ? completion : unlocks;
  } else {
    offer.IsHowToPlayOffered = !offer.HasSavedRun;
  }
  return offer;
}

Destination StartGame() {
  if (DataManager::LoggerDataSO().IsTutorialComplete) return Destination::CharacterSelection;
  PrepareTutorial(false);
  return Destination::Encounter;
}

void PrepareTutorial(bool isQuick) {
  DataManager::ClearEncounterModels();
  ChooseTutorial(RunChoice::Current());
  ChooseTutorial(DataManager::LoggerDataSO());
  if (isQuick) CompleteTutorial();
}

void AbandonSavedRun() {
  News().DontShowPopup = true;
  // A copy of the pointer keeps the run alive while its save point is cleared.
  if (const SavedRuns::Snapshot saved = DataManager::EncounterModels()[SavePoint::Continuous]) {
    AbandonRunFromMenu(*saved);
    return;
  }
  RenewCurrentSeed();
  DataManager::ClearEncounterModels();
  SaveManager::SaveGame();
}

void ResetProgress() {
  DataManager::LoggerDataSO() = {};
  DataManager::LoggerDataSO().FillInBlanks();
  SaveManager::SaveGame();
}

}  // namespace Trovane::MainMenu
