/*
 * Plays whole encounters through the controller, with real saves in a temporary folder and a clock
 * that the tests drive themselves. Opening builds a controller, begins the run and lets the clock
 * run until nothing is scheduled. Resuming destroys the controller, reloads the game from the
 * folder and opens again, so what was not stored is lost. Leaving an encounter is merely recorded,
 * which lets a test check where the game went and how often. At the end of each test the log must
 * hold no errors.
 */
#include <optional>

#include <gmock/gmock.h>

#include "rules/core/saves/SaveManager.h"
#include "rules/core/saves/TemporaryDataFolder.h"
#include "rules/encounter/EncounterController.h"
#include "rules/encounter/PlatformPresenter.h"
#include "rules/encounter/RunMods.h"
#include "rules/encounter/TurnTasks.h"
#include "rules/panels/DicePanel.h"
#include "rules/panels/TipManager.h"
#include "support/LogCapture.h"

namespace Trovane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct RecordingPlatform final : PlatformPresenter {
  void LeaveEncounter(RunExit exit) override { Exits.push_back(exit); }
  std::vector<RunExit> Exits;
};

/// Whole encounters, opened and closed as the game does it, on a fresh installation.
class WholeEncounter : public testing::Test {
 protected:
  WholeEncounter() {
    // The members, the temporary folder among them, are built before this body runs, so the load
    // finds a fresh folder. Progress is changed after the load so that the settings stay.
    SaveManager::LoadGame();
    Progress().IsTutorialComplete = true;
    Progress().DisableConstellations = true;
    // The choice of run and the shared generator are global; setting both here keeps a test
    // independent of those that ran before it.
    RunChoice::Current() = {};
    SharedRandom() = Random(1);
  }
  void TearDown() override { EXPECT_THAT(Logged.Errors, IsEmpty()); }

  static LoggerDataSO& Progress() { return DataManager::LoggerDataSO(); }
  EncounterModel& Model() { return Encounter->Model(); }

  void Settle() {
    // The limit turns an endless chain of events into a failure instead of a hang. A failed
    // assertion leaves just this helper, and the test that called it goes on.
    for (int frames = 0; Clock.RunUntilNextEvent(); ++frames) ASSERT_LT(frames, 100'000) << "It never settles";
  }

  void Open(const std::vector<RunModName>& extraMods = {}) {
    // Destroys a controller that is still there before it builds the next one.
    Encounter.emplace(Clock);
    Encounter->Show.Platform = &Platform;
    // Extra modifiers must be in the model before Begin, which lays out the starting columns by
    // them.
    Model().CurrentRunMods.insert(Model().CurrentRunMods.end(), extraMods.begin(), extraMods.end());
    Encounter->Begin();
    Settle();
  }

  void OpenNewRun(const std::vector<RunModName>& extraMods = {}) {
    // Without this the next controller could take up the stored run instead of starting a new one.
    DataManager::ClearEncounterModels();
    Open(extraMods);
  }

  void QuitAndResume() {
    // The controller goes first, so that nothing of it is left when the game is loaded again.
    Encounter.reset();
    Folder.Restart();
    SaveManager::LoadGame();
    // If no run had been stored, Open would quietly start a new one and the test would compare the
    // wrong run.
    ASSERT_TRUE(DataManager::PlayerHasRunInProgress());
    Open();
  }

  void Win(bool enterEndless) {
    // Jumps straight to the victory phase without playing a turn. The clock does not run
    // afterwards, so what the action has scheduled is still pending when this returns.
    Encounter->SetPhase(Phase::Victory);
    Encounter->RequestVictoryAction(enterEndless);
  }

  // One name for each column from left to right; an empty slot shows up as None.
  std::vector<ArtifactName> Columns() {
    std::vector<ArtifactName> names;
    names.reserve(ColumnCount);
    for (int slot = 0; slot < ColumnCount; ++slot) {
      names.push_back(Model().GetArtifact(Model().ArtifactSlots[slot]).ArtifactName);
    }
    return names;
  }

  std::vector<int> Faces() {
    std::vector<int> faces;
    for (const Dice* die : Encounter->Tray().GetActiveDices()) faces.push_back(die->Value());
    return faces;
  }

  LogCapture Logged;
  TemporaryDataFolder Folder;
  Scheduler Clock;
  RecordingPlatform Platform;
  // Declared last and therefore destroyed first, while the clock and the platform that it refers
  // to still exist.
  std::optional<EncounterController> Encounter;
};

TEST_F(WholeEncounter, ANewRunComesToRestInItsFirstTurn) {
  Open();
  EXPECT_EQ(Encounter->CurrentPhase(), Phase::Player);
  EXPECT_EQ(Faces().size(), 3U);
  EXPECT_EQ(Model().GridModel.BuiltCoords.size(), 6U);
  EXPECT_EQ(Model().GridModel.GetAllEntities().size(), 3U);
  // Four of the six columns are empty, so a plain run starts with two of them filled.
  EXPECT_THAT(Columns(), Contains(ArtifactName::None).Times(4));
  EXPECT_EQ(Model().GetArtifactPosition(ArtifactName::Mothership), 10);
  EXPECT_EQ(Model().GetIntValue(EncounterValue::Hearts), 5);
  EXPECT_EQ(Model().GetBigDoubleValue(EncounterValue::TargetTributeScore), Encounter->GetTributeRequirement(1));
  EXPECT_FALSE(Encounter->IsStopOffered());
}

TEST_F(WholeEncounter, ModifiersShapeTheStartingColumns) {
  using enum ArtifactName;
  // The layout is random, so the rules are checked on ten runs.
  for (int run = 0; run < 10; ++run) {
    OpenNewRun({RunModName::LockedSlots, RunModName::Scarcity});
    const std::vector<ArtifactName> columns = Columns();
    EXPECT_THAT(columns, Contains(None).Times(2));
    // Two locks fall in the four inner columns and the third at either end. With two columns
    // empty, one of the six is left for something else.
    EXPECT_THAT((std::vector(columns.begin() + 1, columns.end() - 1)), testing::IsSupersetOf({Locked, Locked2}));
    EXPECT_THAT((std::vector{columns.front(), columns.back()}), Contains(Locked3));
  }
  // Here the three named artifacts take the columns and no lock appears, although LockedSlots is
  // set.
  OpenNewRun({RunModName::PowerlessMod, RunModName::LockedSlots});
  EXPECT_THAT(Columns(), testing::UnorderedElementsAre(LoneStar, BarrenRock, Microbe, None, None, None));
  // The cramped grid closes both outer columns with locks of its own, and the three movable ones
  // stay away.
  OpenNewRun({RunModName::CrampedGridMod, RunModName::LockedSlots});
  EXPECT_THAT(Columns(), Contains(None).Times(3));
  EXPECT_EQ(Columns().front(), PermaLocked1);
  EXPECT_EQ(Columns().back(), PermaLocked2);
}

TEST_F(WholeEncounter, AChapterCarriesTheModifiersBelowItAndADailyThoseOfItsDay) {
  EXPECT_THAT(GetStartingRunMods({.CurrentDifficulty = DifficultyName::Chapter3}),
              ElementsAre(RunModName::LockedSlots, RunModName::CursedShop));
  EXPECT_THAT(GetStartingRunMods({.CurrentDifficulty = DifficultyName::Tutorial}), IsEmpty());

  using namespace std::chrono;
  const auto dailyMods = [](year_month_day date) {
    // Replaces the date source of the data manager. It also wipes the progress set by the fixture,
    // which does no harm here because no encounter is opened.
    DataManager::Reset({.Today = [date] { return date; }});
    return GetStartingRunMods(
        {.CurrentDifficulty = DifficultyName::Challenge, .CurrentChallenge = ChallengeName::Daily});
  };
  // Only the day of the month counts: the 17th gives the same modifiers in another month and year,
  // and the 18th gives others.
  EXPECT_EQ(dailyMods(2026y / March / 17), dailyMods(2027y / May / 17));
  EXPECT_NE(dailyMods(2026y / March / 17), dailyMods(2026y / March / 18));
}

TEST_F(WholeEncounter, TheTutorialWaitsOnItsFirstTipAndSavesNoRun) {
  // Must come before Open and undoes what the fixture set.
  Progress().IsTutorialComplete = false;
  Open();
  EXPECT_EQ(Encounter->Tips().CurrentTip(), TipName::Tip01);
  EXPECT_TRUE(Encounter->IsTutorialLaunchLocked);
  // Waiting for the player schedules nothing, so the clock comes to rest before any die is thrown.
  EXPECT_THAT(Faces(), IsEmpty());
  EXPECT_FALSE(DataManager::PlayerHasRunInProgress());
}

TEST_F(WholeEncounter, AResumedTurnHasTheSameDiceModifiersAndTokens) {
  RunChoice::Current().CurrentDifficulty = DifficultyName::Chapter2;
  Open();
  // The second pass resumes a run that has been resumed before, and this time skips the income.
  for (const bool skipsIncome : {false, true}) {
    Model().SetValue(EncounterValue::ShopToken, 8);
    Encounter->Engine().Queue<StartTurnTask>(skipsIncome);
    Settle();
    const std::vector<int> faces = Faces();
    // The generator is part of the save too; otherwise a reload would change the rolls that
    // follow.
    const Random generator = Model().Random;

    QuitAndResume();
    EXPECT_EQ(Faces(), faces);
    EXPECT_EQ(Model().Random, generator);
    // An ordinary start turns the 8 tokens into 3, while a skipped income leaves them. A resume
    // that ran the income again in the second case would show here.
    EXPECT_EQ(Model().GetIntValue(EncounterValue::ShopToken), skipsIncome ? 8 : 3);
    // The chapter's modifier appears once, so resuming does not add it a second time.
    EXPECT_THAT(Model().CurrentRunMods, ElementsAre(RunModName::LockedSlots));
  }
}

TEST_F(WholeEncounter, AnAbandonedRunIsBookedAndStaysGoneThoughATurnWasOnItsWay) {
  Open();
  ASSERT_TRUE(DataManager::PlayerHasRunInProgress());
  Encounter->Engine().Queue<StartTurnTask>(false);  // It would store the next save point.
  // The queued turn is still pending here and gets its chance to run when the clock settles below.
  // Loading from the folder then shows that it stored nothing.
  Encounter->AbandonRun();
  Settle();
  Encounter.reset();
  Folder.Restart();
  SaveManager::LoadGame();
  EXPECT_FALSE(DataManager::PlayerHasRunInProgress());
  EXPECT_EQ(Progress().RunsPlayed, 1);
  EXPECT_THAT(Platform.Exits, IsEmpty());
}

TEST_F(WholeEncounter, AVictoryCountsOnceEvenIfItsLastTurnIsPlayedAgain) {
  Open();
  Win(true);
  // A second request after the first is ignored: it causes no exit and leaves the streak at 1.
  Encounter->RequestVictoryAction(false);
  EXPECT_THAT(Platform.Exits, IsEmpty());
  EXPECT_EQ(Progress().WinStreak, 1);

  QuitAndResume();
  // Shows that the second victory is not ignored altogether: streak and runs played stay at 1, but
  // the higher number of defeated pilots is still booked.
  Model().PilotsDefeatedCount = 4;
  Win(false);
  Encounter->RequestVictoryAction(false);
  EXPECT_EQ(Progress().WinStreak, 1);
  EXPECT_EQ(Progress().RunsPlayed, 1);
  EXPECT_EQ(Progress().GetPilotsDefeated(CommanderName::Mothership), 4);
  EXPECT_FALSE(DataManager::PlayerHasRunInProgress());
  EXPECT_THAT(Platform.Exits, ElementsAre(RunExit::CharacterSelection));
}

TEST_F(WholeEncounter, AnEndlessHandOverThatIsCutShortLeavesNoVictoryActionRunning) {
  Open();
  Win(true);
  ASSERT_TRUE(Encounter->IsHandlingVictoryAction());  // It waits for the next act to open.
  Encounter->AbandonRun();
  EXPECT_FALSE(Encounter->IsHandlingVictoryAction());
}

TEST_F(WholeEncounter, OnlyTheFirstUltimateVictoryLeadsToTheCredits) {
  RunChoice::Current() = {.CurrentDifficulty = DifficultyName::Challenge,
                          .CurrentChallenge = ChallengeName::UltimateEnding};
  for (int run = 0; run < 2; ++run) {
    Open();
    // This request would add a third exit if it were not ignored before the victory.
    Encounter->RequestVictoryAction(false);  // Not won yet.
    Win(false);
  }
  // The platform outlives both controllers, so it holds the exits of both runs. The second differs
  // because the first victory is remembered in the progress.
  EXPECT_THAT(Platform.Exits, ElementsAre(RunExit::Credits, RunExit::CharacterSelection));
}

}  // namespace
}  // namespace Trovane
