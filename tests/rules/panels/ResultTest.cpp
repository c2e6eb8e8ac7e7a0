/*
 * Plays scores to their verdict and checks what follows: the screen, hearts, streaks, unlocks, the
 * next target and the phase the run lands in. Most tests call Judge, which writes a score into the
 * model, runs the result panel and returns its screen; a press on proceed then carries the run on.
 * Presses only start work that the fixture's clock finishes in Settle, so the place of Settle
 * decides whether a press meets a moving panel or a resting one. Run state lives in the model,
 * while unlocks and streaks live in the progress object from DataManager.
 */
#include "rules/core/Random.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/encounter/PlatformPresenter.h"
#include "rules/panels/ResultPanel.h"
#include "rules/panels/VictoryPanel.h"
#include "support/TurnFixture.h"

namespace Trovane {
namespace {

using enum EncounterValue;
using testing::ElementsAre;

/// Counts the wins that the store review is told of.
struct ReviewCounter : PlatformPresenter {
  int Wins = 0;
  void RecordReviewWin() override { ++Wins; }
};

class Verdict : public TurnFixture {
 protected:
  static LoggerDataSO& Progress() { return DataManager::LoggerDataSO(); }
  ResultPanel& Panel() { return Encounter.Result(); }

  // The score has to be in the model before the simulation starts, because the verdict is reached
  // on it. A skip is pressed before Settle, so it meets a playback that has not yet been run to
  // its end.
  ResultScreen Judge(int score, bool isSkipped = false) {
    Model().SetValue(TotalScore, BigValue(score));
    Panel().Show();
    Panel().StartSim();
    if (isSkipped) Panel().OnPressSkipButton();
    Settle();
    return Panel().Screen();
  }

  // Both presses come before the clock moves, so callers also check that a second press does not
  // carry the run on twice.
  void ProceedTwice() {
    Panel().OnPressProceedButton();
    Panel().OnPressProceedButton();
    Settle();
  }
};

TEST(Battle, TheSwarmGrowsWithTheTributeAndTheMargin) {
  struct Case {
    int Attack, Tribute, Normal, Shooters, Bombers, Killed;
  };
  // The target is 100 in each row. Where the attack reaches it, fewer invaders are killed than
  // come: 5 + 12 + 3 = 20 come at tribute 16 and 18 are killed. Where it falls short (-5, 99 and
  // 92), the kill count equals the whole swarm, as in 8 + 2 + 0 = 10. At tribute 1 an attack of
  // 150 changes nothing against 100, while 2001 raises the swarm from 3 to 9.
  for (const Case test : {Case{100, 1, 3, 0, 0, 2},
                          {150, 1, 3, 0, 0, 2},
                          {2001, 1, 8, 1, 0, 2},
                          {151, 16, 5, 12, 3, 18},
                          {151, 26, 2, 18, 10, 28},
                          {-5, 1, 3, 0, 0, 3},
                          {99, 10, 6, 0, 0, 6},
                          {92, 10, 8, 2, 0, 10}}) {
    const Battle battle(test.Attack, 100, test.Tribute);
    EXPECT_THAT((std::array{battle.NormalCount, battle.ShooterCount, battle.BomberCount, battle.InvadersToKill}),
                ElementsAre(test.Normal, test.Shooters, test.Bombers, test.Killed))
        << test.Attack << " in tribute " << test.Tribute;
  }
}

TEST_F(Verdict, ThePlaybackDrawsTwiceForEachInvaderUnlessSkippedEarly) {
  // This copy stays put while the model's generator moves on, so comparing the two shows how many
  // draws were made.
  Random expected = Model().Random;
  Judge(1000, true);
  EXPECT_EQ(Model().Random, expected);
  Judge(1000);
  // Three invaders at two draws each move the generator on by six. A different number would shift
  // later random results of the same run.
  for (int draw = 0; draw < 2 * 3; ++draw) expected.Next();
  EXPECT_EQ(Model().Random, expected);
}

TEST_F(Verdict, MeetingTheTargetExactlyBeatsThePilot) {
  SetTribute(1, 3);
  Model().PilotOrder = {PilotName::Xenn};
  // The target is 1000, so this pins the comparison as inclusive; 999 is a miss in the tests
  // further down.
  EXPECT_EQ(Judge(1000), ResultScreen::Green);
  EXPECT_THAT(Model().DefeatedPilots, ElementsAre(PilotName::Xenn));
  EXPECT_TRUE(Progress().AchievementsEarned.contains(AchievementName::EclipseUnlocked));
  ProceedTwice();
  // The third tribute of act 1 is number 3 of the run. Had both presses counted, this would read
  // 5.
  EXPECT_EQ(Encounter.GetCurrentTribute(), 4);
}

TEST_F(Verdict, BeatingKaiaUnlocksTheShambler) {
  Progress().CurrentMaxUnlockedDifficulty = 2;
  SetTribute(1, 3);
  Model().PilotOrder = {PilotName::Kaia};
  // Checked before the win to show that the raised difficulty alone does not open the commander.
  EXPECT_FALSE(ContentGetter::IsCommanderUnlocked(CommanderName::Shambler));
  EXPECT_EQ(Judge(1'000'000), ResultScreen::Green);
  EXPECT_TRUE(ContentGetter::IsCommanderUnlocked(CommanderName::Shambler));
}

TEST_F(Verdict, TheNextTargetIsTheOneThatWillBePlayed) {
  Model().CurrentRunMods = {RunModName::TrueEnding};
  SetTribute(4, 1);
  Judge(1000);
  // Read before proceeding, so it is the forecast made on the result screen and not the value the
  // next tribute has already set.
  const BigValue announced = Panel().GetNextTarget();
  ProceedTwice();
  EXPECT_TRUE(Model().IsFinalBoss);
  EXPECT_EQ(Score(TargetTributeScore), announced);
}

TEST_F(Verdict, TheNextTargetCountsWhatThePilotDoesToItOnArrival) {
  for (const PilotName pilot : {PilotName::Zeke, PilotName::Max, PilotName::Sura, PilotName::Xenn, PilotName::Roxy}) {
    SCOPED_TRACE(std::string(NameOf(pilot)));
    SetTribute(3, 2);
    // Four copies of the same pilot make sure that this one is met, whichever place in the order
    // is looked up.
    Model().PilotOrder = {pilot, pilot, pilot, pilot};
    // The model is carried from one pilot to the next, so hearts are put back to 3 each time.
    Model().SetValue(Hearts, 3);
    Judge(1'000'000'000);
    const BigValue announced = Panel().GetNextTarget();
    ProceedTwice();
    // Act 3 with tribute 2 is number 8 of the run, so the step leads to 9, the last tribute of the
    // act.
    ASSERT_EQ(Encounter.GetCurrentTribute(), 9);
    EXPECT_EQ(Score(TargetTributeScore), announced);
  }
}

TEST_F(Verdict, AMissCostsAHeartAndTheLastOneEndsTheRunOnce) {
  Model().Choice.CurrentCommander = CommanderName::Kraken;
  Model().Choice.CurrentDifficulty = DifficultyName::Challenge;
  Model().Choice.CurrentChallenge = ChallengeName::ChapterX;
  Model().PilotsDefeatedCount = 2;
  Progress().FillInBlanks();
  Progress().WinStreak = Progress().CommanderXCurrentStreak[CommanderName::Kraken] = 3;
  Model().SetValue(Hearts, 2);
  Model().SetValue(TurnsRemaining, 1);

  // The first miss takes hearts from 2 to 1 and uses up the last turn, yet the run goes on to the
  // shop.
  EXPECT_EQ(Judge(999), ResultScreen::Red);
  ProceedTwice();
  EXPECT_EQ(std::pair(Counter(Hearts), Counter(TurnsRemaining)), std::pair(1, 0));
  EXPECT_EQ(Encounter.CurrentPhase(), Phase::Draft);

  EXPECT_EQ(Judge(999), ResultScreen::GameOver);
  ProceedTwice();
  // Proceed was pressed twice on the final screen, but the run is counted once, and the two pilots
  // in the model are added once to the commander's total.
  EXPECT_EQ(Progress().RunsPlayed, 1);
  EXPECT_EQ(Progress().GetPilotsDefeated(CommanderName::Kraken), 2);
  EXPECT_EQ(Progress().WinStreak, 0);
  EXPECT_EQ(Progress().CommanderXCurrentStreak[CommanderName::Kraken], 0);
}

TEST_F(Verdict, ALostRunBreaksTheStreakOfItsOwnChallengeUnlessItWasEndless) {
  struct Case {
    ChallengeName Challenge;
    bool IsEndless;
    std::array<int, 4> WinsGauntletUltimateX;
  };
  Progress().FillInBlanks();
  constexpr CommanderName Commander = CommanderName::Kraken;
  // Pointers to the live counters let one loop reset and read all four, in the column order of the
  // table. Two of them point at entries in the progress object's containers, so those entries must
  // stay in place throughout the test.
  const std::array streaks{&Progress().WinStreak, &Progress().GauntletCurrentStreak,
                           &Progress().CommanderUltimateCurrentStreak[Commander],
                           &Progress().CommanderXCurrentStreak[Commander]};
  Model().Choice.CurrentCommander = Commander;
  Model().Choice.CurrentDifficulty = DifficultyName::Challenge;
  Model().SetValue(Hearts, 1);
  // A loss clears the general streak and that of the challenge played, leaving the others at 3.
  // The last row repeats the second in endless mode, where nothing is cleared.
  for (const Case test : {Case{ChallengeName::Gauntlet, false, {0, 0, 3, 3}},
                          {ChallengeName::UltimateEnding, false, {0, 3, 0, 3}},
                          {ChallengeName::UltimateEnding, true, {3, 3, 3, 3}}}) {
    for (int* streak : streaks) *streak = 3;
    Model().Choice.CurrentChallenge = test.Challenge;
    Model().IsEndlessMode = test.IsEndless;
    // A new controller on the same model gives each case a result panel that has not ended a run
    // yet.
    EncounterController lost(Clock, Model());
    lost.Result().StartSim();
    Settle();
    lost.Result().OnPressProceedButton();
    EXPECT_EQ((std::array{*streaks[0], *streaks[1], *streaks[2], *streaks[3]}), test.WinsGauntletUltimateX)
        << NameOf(test.Challenge);
  }
}

TEST_F(Verdict, ALostGauntletRunDrawsTheMenusSeedBeforeTheGauntletsFromTheSharedGenerator) {
  Progress().FillInBlanks();
  Model().Choice.CurrentDifficulty = DifficultyName::Challenge;
  Model().Choice.CurrentChallenge = ChallengeName::Gauntlet;
  Model().SetValue(Hearts, 1);
  ASSERT_EQ(Judge(999), ResultScreen::GameOver);

  // Seeded only after the verdict, so draws made while judging do not count. The reference
  // generator repeats the two draws in order; swapping them would change the seeds, and the final
  // comparison shows that nothing else was drawn.
  SharedRandom() = Random(7);
  Random expected(7);
  const int currentSeed = expected.Next(0, 99'999'999);
  const int gauntletSeed = expected.Next(0, 10'000);
  Panel().OnPressProceedButton();
  EXPECT_EQ(std::pair(Progress().CurrentSeed, Progress().GauntletSeed), std::pair(currentSeed, gauntletSeed));
  EXPECT_EQ(SharedRandom(), expected);
}

TEST_F(Verdict, ARichShopAtTheFinalTributeUnlocksTheHive) {
  Progress().CurrentMaxUnlockedDifficulty = 3;
  // The rows miss by one point of rarity, then by the act, then meet both conditions. The row that
  // earns must come last, because the achievement stays in the progress object once it is there.
  for (const auto [act, rarity, isEarned] : {std::array{4, 199, 0}, {8, 200, 0}, {4, 200, 1}}) {
    SetTribute(act, 3);
    Model().SetValue(ShopRarity, rarity);
    EXPECT_EQ(Judge(1000), ResultScreen::Victory);
    EXPECT_EQ(Progress().AchievementsEarned.contains(AchievementName::HiveUnlocked), isEarned == 1)
        << act << ", " << rarity;
  }
}

TEST_F(Verdict, EndlessModeIsWonInItsLastActAndGoesNoFurther) {
  Model().IsEndlessMode = true;
  SetTribute(7, 3);
  EXPECT_EQ(Judge(1000), ResultScreen::Green);
  SetTribute(8, 3);
  ASSERT_EQ(Judge(1000), ResultScreen::Victory);
  ProceedTwice();
  EXPECT_TRUE(Progress().HasWonEndless);
  // In act 8 there is nothing further to enter, so the press leaves the run on the victory panel.
  Encounter.Victory().OnPressEndless();
  Settle();
  EXPECT_EQ(Encounter.CurrentPhase(), Phase::VictoryPanel);
}

TEST_F(Verdict, ALizardTailBuysOneMoreTurnOnTheLastHeart) {
  Hold(ArtifactName::LizardTail, 1);
  Model().SetValue(Hearts, 1);
  // Without the artifact, a miss on the last heart gives GameOver.
  EXPECT_EQ(Judge(0), ResultScreen::Red);
}

TEST_F(Verdict, TheVictoryPanelIgnoresPressesWhileItMovesAndLeadsToEndlessMode) {
  Hold(ArtifactName::Mothership, 10);
  // Marking this tip as played keeps it from opening over the endless rewards and holding up the
  // phase change.
  Progress().TipsPlayed = {TipName::TipEndless};
  SetTribute(4, 3);
  ASSERT_EQ(Judge(1000), ResultScreen::Victory);
  VictoryPanel& victory = Encounter.Victory();
  Panel().OnPressProceedButton();
  // Both presses arrive before the clock has moved the panel in, so neither ends the encounter nor
  // hides the panel.
  victory.OnPressExitGame();
  victory.OnPressHide();
  Settle();
  EXPECT_EQ(Encounter.CurrentPhase(), Phase::VictoryPanel);
  EXPECT_FALSE(Encounter.EncounterEnded);

  victory.OnPressEndless();
  Settle();
  EXPECT_FALSE(victory.IsShown());
  EXPECT_EQ(Encounter.CurrentPhase(), Phase::LegendaryDraft);
  // Act 4 with tribute 3 is number 12 of the run, and endless mode continues the count at 13.
  EXPECT_EQ(Encounter.GetCurrentTribute(), 13);
}

TEST_F(Verdict, AWonRunCountsOnceTowardsAReviewWhicheverWayThePanelIsShownAgain) {
  ReviewCounter store;
  Encounter.Show.Platform = &store;
  Progress().TipsPlayed = {TipName::TipEndless};
  SetTribute(4, 3);
  ASSERT_EQ(Judge(1000), ResultScreen::Victory);
  Panel().OnPressProceedButton();
  Settle();
  EXPECT_EQ(store.Wins, 1);

  // Once the panel rests, hiding works. Proceed then brings it back, which must not report the
  // same win again.
  Encounter.Victory().OnPressHide();
  Settle();
  Panel().OnPressProceedButton();
  Settle();
  ASSERT_EQ(Encounter.CurrentPhase(), Phase::VictoryPanel);
  EXPECT_EQ(store.Wins, 1);
}

TEST_F(Verdict, AnEndlessVictoryAsksForNoReview) {
  ReviewCounter store;
  Encounter.Show.Platform = &store;
  Model().IsEndlessMode = true;
  SetTribute(8, 3);
  ASSERT_EQ(Judge(1000), ResultScreen::Victory);
  Panel().OnPressProceedButton();
  Settle();
  // Makes sure that the panel really came up; otherwise a count of 0 would prove nothing.
  ASSERT_EQ(Encounter.CurrentPhase(), Phase::VictoryPanel);
  EXPECT_EQ(store.Wins, 0);
}

}  // namespace
}  // namespace Trovane
