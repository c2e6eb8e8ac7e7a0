/*
 * Follows the main menu through opening, starting a game and abandoning a saved run. SaveRun
 * plants a run in the continuous save point, a MainMenu call acts on it, and the tests read the
 * outcome from the returned offer or destination and from the saved progress. Order matters,
 * because Open and AbandonSavedRun both leave state behind that alters the next Open.
 */
#include "rules/shell/MainMenu.h"
#include "support/SavesFixture.h"

namespace Trovane {
namespace {

using enum CommanderName;

class MainMenuTest : public SavesFixture {
 protected:
  static void SaveRun(CommanderName commander, ChallengeName challenge, bool isEndless = false) {
    EncounterModel run({.Choice = {.CurrentCommander = commander,
                                   .CurrentDifficulty = DifficultyName::Challenge,
                                   .CurrentChallenge = challenge}});
    // The test of the credited run later looks for these two pilots.
    run.PilotsDefeatedCount = 2;
    run.IsEndlessMode = isEndless;
    DataManager::EncounterModels().Store(SavePoint::Continuous, std::move(run));
  }
};

TEST_F(MainMenuTest, OffersTheLanguagesOnceAndTheCompendiumAfterTheTutorial) {
  const MainMenu::Offer first = MainMenu::Open();
  EXPECT_TRUE(first.IsFirstLaunch && first.IsHowToPlayOffered);
  EXPECT_FALSE(first.HasSavedRun || first.CompendiumPercent);

  Progress().IsTutorialComplete = true;
  SaveRun(Kraken, ChallengeName::Daily);
  const MainMenu::Offer later = MainMenu::Open();
  EXPECT_TRUE(later.HasSavedRun && later.CompendiumPercent);
  EXPECT_FALSE(later.IsFirstLaunch || later.IsCompletionShown || later.IsHowToPlayOffered);
}

TEST_F(MainMenuTest, OpensTheNewsByItselfOnceAStartButNotAtTheFirstLaunchNorRightAfterAnAbandon) {
  const auto opensNews = [] { return MainMenu::Open().IsNewsShown; };
  // Clearing News() stands for a new start of the game; the settings keep their values across it.
  MainMenu::News() = {};
  Settings().HasNewNews = true;
  EXPECT_FALSE(opensNews()) << "The first launch asks for a language instead";
  EXPECT_TRUE(opensNews());
  EXPECT_FALSE(opensNews()) << "Once a start of the game";
  MainMenu::News() = {};
  EXPECT_FALSE(opensNews()) << "Once read, it waits for the next release";

  MainMenu::News() = {};
  Settings().HasNewNews = true;
  // No run is saved here, and the call still holds the news back.
  MainMenu::AbandonSavedRun();
  EXPECT_FALSE(opensNews());
  EXPECT_TRUE(opensNews()) << "An abandon holds it back once only";

  MainMenu::News() = {};
  Settings().HasNewNews = false;
  EXPECT_FALSE(opensNews());
}

TEST_F(MainMenuTest, StartsWithTheTutorialUntilItIsComplete) {
  SaveRun(Kraken, ChallengeName::Daily);
  EXPECT_EQ(MainMenu::StartGame(), MainMenu::Destination::Encounter);
  // The tutorial takes precedence over the saved Kraken run, which is dropped and replaced by a
  // plain Prospect run.
  EXPECT_FALSE(DataManager::PlayerHasRunInProgress());
  EXPECT_EQ(RunChoice::Current().CurrentCommander, Prospect);
  EXPECT_EQ(RunChoice::Current().CurrentChallenge, ChallengeName::None);
  EXPECT_EQ(Progress().CurrentDifficulty, DifficultyName::Tutorial);

  // After this call the tutorial counts as complete, so the next start goes to the character
  // selection.
  MainMenu::PrepareTutorial(true);
  EXPECT_TRUE(Progress().AchievementsEarned.contains(AchievementName::CompleteTutorial));
  EXPECT_EQ(MainMenu::StartGame(), MainMenu::Destination::CharacterSelection);
}

TEST_F(MainMenuTest, AbandoningBreaksTheWinAndGauntletStreaksUnlessTheRunIsEndless) {
  // The pointers lead to the live counters, so the loops below can set them and see what an
  // abandon did to them.
  const std::pair<ChallengeName, int*> streaks[] = {
      {ChallengeName::Gauntlet, &Progress().GauntletCurrentStreak},
      {ChallengeName::UltimateEnding, &Progress().CommanderUltimateCurrentStreak[Kraken]},
      {ChallengeName::ChapterX, &Progress().CommanderXCurrentStreak[Kraken]}};
  for (const auto& [abandoned, unused] : streaks) {
    for (const bool isEndless : {false, true}) {
      Progress().WinStreak = 3;
      for (const auto& [challenge, streak] : streaks) *streak = 3;
      SaveRun(Kraken, abandoned, isEndless);
      MainMenu::AbandonSavedRun();

      EXPECT_EQ(Progress().WinStreak, isEndless ? 3 : 0);
      for (const auto& [challenge, streak] : streaks) {
        // Only an abandoned Gauntlet run breaks a streak of this table. Abandoning an
        // UltimateEnding run that is not endless sets WinStreak to 0 but leaves all three of these
        // at 3.
        const bool isBroken = challenge == ChallengeName::Gauntlet && abandoned == challenge && !isEndless;
        EXPECT_EQ(*streak, isBroken ? 0 : 3) << NameOf(abandoned) << " " << NameOf(challenge);
      }
    }
  }
}

TEST_F(MainMenuTest, AnAbandonedRunIsCountedCreditedAndGoneFromTheDisk) {
  SaveRun(Prospect, ChallengeName::Daily);
  SaveManager::SaveGame();
  MainMenu::AbandonSavedRun();
  // The second call finds no run left and must not raise RunsPlayed to 2.
  MainMenu::AbandonSavedRun();
  // The checks come after a new boot, so they see what was saved and not what was left in memory.
  Boot();
  EXPECT_FALSE(DataManager::PlayerHasRunInProgress());
  EXPECT_EQ(Progress().RunsPlayed, 1);
  EXPECT_EQ(Progress().GetPilotsDefeated(Prospect), 2);
  // The run was Prospect's, but its two pilots are credited to Mothership as well.
  EXPECT_EQ(Progress().GetPilotsDefeated(Mothership), 2);
}

}  // namespace
}  // namespace Trovane
