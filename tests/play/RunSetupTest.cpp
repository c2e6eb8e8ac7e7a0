/*
 * Drives the character selection screen, partly through simulated input and partly by calling its
 * controller, to check which commander, chapter and challenge a run starts with. A test first
 * prepares the shared progress record, then opens the screen, acts on it, and compares the current
 * choice or the started run with what it picked. The order matters, since unlocks and victories
 * are set up before the screen opens. Other tests cover locked choices, repeated presses, key
 * navigation and the look of the screen.
 */
#include <algorithm>
#include <string>

#include "harness/Player.h"
#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"
#include "rules/encounter/ContentGetter.h"
#include "rules/runsetup/OverseerPartners.h"
#include "rules/runsetup/RunSelection.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SceneLoader.h"
#include "screens/common/SoundPlayer.h"
#include "screens/input/Button.h"
#include "screens/runsetup/CharacterSelectionController.h"
#include "screens/runsetup/CommanderIconView.h"
#include "stage/Label.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

using enum CommanderName;

class RunSetupPlayTest : public PlayFixture {
 protected:
  // Sets the highest unlocked difficulty before the scene opens, then waits 2 so that the opening
  // animation is over. Screen is null until this has run, so a test that uses it must call this
  // first.
  void OpenOnRung(int rung) {
    Record.CurrentMaxUnlockedDifficulty = rung;
    Screen = &Open<CharacterSelectionController>(SceneName::CharacterSelectionScene);
    Advance(2);
  }

  // The long wait lets panels and the swinging portrait settle, as presses during a swing are
  // ignored. Tests that press start call the player directly and leave the waiting to
  // AdvanceToScene.
  void Choose(std::string_view name) {
    Someone.Choose(name);
    Advance(2.5);
  }

  Player Someone{*this};
  // Record and Choice refer to the game's own shared state, so a test that writes to them changes
  // what the screen works with.
  LoggerDataSO& Record = DataManager::LoggerDataSO();
  RunChoice& Choice = RunChoice::Current();
  CharacterSelectionController* Screen = nullptr;
};

class RunSetupDeviceTest : public RunSetupPlayTest, public testing::WithParamInterface<Hands> {
 protected:
  RunSetupDeviceTest() { Someone.Uses = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(, RunSetupDeviceTest, testing::ValuesIn(Members<Hands>().begin(), Members<Hands>().end()),
                         testing::PrintToStringParamName());

TEST_P(RunSetupDeviceTest, AGraduateOpensTheFirstChapterAndStartsARun) {
  Choice = {.CurrentCommander = Prospect, .CurrentDifficulty = DifficultyName::Tutorial};
  OpenOnRung(0);
  Choose("CompleteMission");
  Choose("SetupDone");
  // With the chapter settled but no commander picked since, the start button must not be there; it
  // is needed right after Kraken is chosen.
  EXPECT_EQ(Player::TryFind("SetupStart"), nullptr);
  Choose("Kraken");
  Someone.Choose("SetupStart");
  ASSERT_TRUE(AdvanceToScene(SceneName::EncounterScene));
  // Fields not named here keep their defaults, so the comparison also demands that the finished
  // tutorial is no longer the difficulty.
  EXPECT_EQ(Record.GetRunChoice(), (RunChoice{.CurrentCommander = Kraken, .CurrentChallenge = ChallengeName::None}));
  EXPECT_EQ(Record.CurrentMaxUnlockedDifficulty, 1);
}

TEST_P(RunSetupDeviceTest, AVeteranClaimsAPrizeAndPicksAChallengeAndPartners) {
  Record.CommanderPilotsDefeated[Mothership] = 2;
  Record.AchievementsEarned = {AchievementName::OverseerUnlocked};
  OpenOnRung(6);
  // Two covers are picked one after the other, yet the record must hold exactly one artifact, so
  // the second pick brings no second prize.
  Choose("Cover3");
  Choose("Cover2");
  EXPECT_THAT(Record.UnlockedArtifacts, testing::ElementsAre(ArtifactName::Monocle));

  for (const char* name : {"SetupChange", "AutorollerNode", "SetupDone", "Hive"}) Choose(name);
  // Hive was the last name chosen in the loop, but the choice must still be Mothership.
  EXPECT_EQ(Choice.CurrentCommander, Mothership);
  Choose("Overseer");
  // The partner is read from the draw rather than named, and the same value then builds the
  // button's name and checks the saved run.
  const CommanderName partner = OverseerPartners::Draw().Sides[0].front();
  Choose(fmt::format("Partner{}", partner));
  Someone.Choose("SetupStart");
  ASSERT_TRUE(AdvanceToScene(SceneName::EncounterScene));
  EXPECT_TRUE(Record.GetRunChoice().IsChallenge(ChallengeName::Autoroller));
  EXPECT_EQ(Record.OverseerCommander1, partner);
}

TEST_F(RunSetupPlayTest, EveryChapterAndChallengeStartsAndSoDoesEveryCommander) {
  using namespace ContentGetter;
  // The index into CommanderNames wraps at this count and so reaches only the leading names, which
  // means the unavailable ones must stand last. All playable commanders get a turn only while
  // there are at least as many runs as commanders.
  constexpr int PlayableCommanders = CommanderNames.size() - UnavailableCommander.size();
  Record.UnlockAllMode = true;
  Record.DisableConstellations = true;  // They would hold up the first turn, which saves the run.
  for (int run = 0; run < ChallengeCount + ChapterCount; ++run) {
    OpenOnRung(0);
    const ChallengeName challenge = GetChallengeFromIndex(run);
    // The first ChallengeCount runs each take a challenge, and the rest take the chapters, counted
    // from 0 again.
    run < ChallengeCount ? Screen->SetChallenge(challenge, run) : Screen->SetDifficultyToIndex(run - ChallengeCount);
    // The gauntlet bars some commanders, so its run takes one from the gauntlet's own list instead
    // of the next in turn.
    const CommanderName commander = challenge == ChallengeName::Gauntlet ? RunSelection::GauntletCommanders().front()
                                                                         : CommanderNames[run % PlayableCommanders];
    Screen->OnPressSpecificIndex(RunSelection::IndexOf(commander));
    Screen->OnPressStartGame();
    // Waits for the save rather than for the scene, because the next line reads the run from its
    // save point.
    ASSERT_TRUE(AdvanceUntil(DataManager::PlayerHasRunInProgress)) << run;
    const RunChoice& started = DataManager::EncounterModels()[SavePoint::Continuous]->Choice;
    EXPECT_EQ(started.CurrentCommander, commander);
    EXPECT_EQ(started.CurrentChallenge, challenge);
    // The first chapter run has run equal to ChallengeCount and expects 0 + 1 = 1, the next
    // expects 2. For the challenges the sum is 0 or less and is raised to 0, the number expected
    // of a run without a chapter.
    EXPECT_EQ(GetNumberFromDifficulty(started.CurrentDifficulty), std::max(run - ChallengeCount + 1, 0));
  }
}

TEST_F(RunSetupPlayTest, OnlyTheGauntletLocksTheStartButtonAndALockedChoiceIsRefusedQuietly) {
  OpenOnRung(6);
  // Finds the button by the end of its caption, since a lock puts something in front of the text.
  // A caption equal to the bare text therefore means unlocked. Gives an empty string if no button
  // matches.
  const auto startCaption = [this] {
    for (const Button* button : Screen->FindAll<Button>()) {
      if (button->Caption().Text().ends_with(LocalizeMisc("SetupStart"))) return button->Caption().Text();
    }
    return std::string();
  };
  Screen->OnPressSpecificIndex(RunSelection::IndexOf(Shambler));
  Advance(1);
  ASSERT_FALSE(ContentGetter::IsCommanderUnlocked(Shambler));
  EXPECT_EQ(startCaption(), LocalizeMisc("SetupStart"));
  Someone.Press(SDL_SCANCODE_RETURN);
  Advance(1);
  EXPECT_FALSE(SceneLoader::IsTransitioning());
  EXPECT_EQ(SceneLoader::GetActiveSceneName(), SceneName::CharacterSelectionScene);

  // With everything unlocked, a changed caption can only come from the gauntlet's bar and not from
  // the commander being locked.
  Record.UnlockAllMode = true;
  Screen->SetChallenge(ChallengeName::Gauntlet, ContentGetter::GetIndexFromChallenge(ChallengeName::Gauntlet));
  ASSERT_TRUE(Choice.IsChallenge(ChallengeName::Gauntlet));
  const auto barred = std::ranges::find_if(ContentGetter::CommanderNames, [](CommanderName commander) {
    return ContentGetter::IsCommanderUnlocked(commander) && RunSelection::IsBarredFromGauntlet(commander);
  });
  // Stops the test before the iterator is dereferenced, should no commander fit.
  ASSERT_NE(barred, ContentGetter::CommanderNames.end());
  Screen->OnPressSpecificIndex(RunSelection::IndexOf(*barred));
  Advance(1);
  EXPECT_NE(startCaption(), LocalizeMisc("SetupStart"));

  // A commander still locked is barred from the gauntlet all the same.
  Record.UnlockAllMode = false;
  const auto lockedAndBarred = std::ranges::find_if(ContentGetter::CommanderNames, [](CommanderName commander) {
    return !ContentGetter::IsCommanderUnlocked(commander) && RunSelection::IsBarredFromGauntlet(commander);
  });
  ASSERT_NE(lockedAndBarred, ContentGetter::CommanderNames.end());
  Screen->OnPressSpecificIndex(RunSelection::IndexOf(*lockedAndBarred));
  Advance(1);
  EXPECT_NE(startCaption(), LocalizeMisc("SetupStart"));
}

TEST_F(RunSetupPlayTest, ASecondProceedSkipsNoChapter) {
  Record.CommanderPilotMaxDifficultyVictory[DifficultyName::Chapter1] = {Kraken};
  // Chapter 2 is already won as well, so a second proceed that got through would have grounds to
  // go on past it. The rung must stop at 2.
  Record.CommanderPilotMaxDifficultyVictory[DifficultyName::Chapter2] = {Kraken, Megablob};
  OpenOnRung(1);
  // The counter is a running total, so it is noted before the presses and compared afterwards.
  const int swings = SoundPlayer::TimesPlayed(SoundName::D_CharacterSelectTransition);
  Someone.Press(SDL_SCANCODE_RETURN);
  Someone.Press(SDL_SCANCODE_RETURN);
  Advance(3);
  EXPECT_EQ(SoundPlayer::TimesPlayed(SoundName::D_CharacterSelectTransition), swings) << "The portrait stays";
  EXPECT_EQ(Record.CurrentMaxUnlockedDifficulty, 2);
  EXPECT_EQ(Choice.CurrentDifficulty, DifficultyName::Chapter2);
  EXPECT_TRUE(Screen->IsInDifficultyPanel());
}

TEST_F(RunSetupPlayTest, TheCommandersPopInOnlyOnceTheirRowHasSettled) {
  Record.CurrentMaxUnlockedDifficulty = 1;
  // Opens the scene itself, because the wait of 2 in OpenOnRung would run past the moment to be
  // seen: the icon already active but still at scale 0.
  auto& screen = Open<CharacterSelectionController>(SceneName::CharacterSelectionScene);
  const CommanderIconView& icon = *screen.FindAll<CommanderIconView>().front();
  ASSERT_TRUE(AdvanceUntil([&] { return icon.IsActive(); }, 1));
  Advance(0.05);
  EXPECT_EQ(icon.Scale.x, 0);
  Advance(0.6);
  EXPECT_EQ(icon.Scale.x, 1);
}

TEST_F(RunSetupPlayTest, TheRandomKeyPicksAnotherCommanderIfThereIsOne) {
  OpenOnRung(0);
  Someone.Press(SDL_SCANCODE_R);
  // At the lowest rung the key leaves Mothership in place; from rung 3 on there are others, and
  // one of those must come up.
  EXPECT_EQ(Choice.CurrentCommander, Mothership);
  OpenOnRung(3);
  Someone.Press(SDL_SCANCODE_R);
  EXPECT_THAT(Choice.CurrentCommander, testing::AnyOf(Megablob, Kraken));
}

TEST_F(RunSetupPlayTest, KeysStepThroughChaptersAndCancelClosesThePanelBeforeItLeaves) {
  OpenOnRung(2);
  Someone.Press(SDL_SCANCODE_E);
  EXPECT_EQ(Choice.CurrentDifficulty, DifficultyName::Chapter1);
  for (const auto key : {SDL_SCANCODE_F, SDL_SCANCODE_Q, SDL_SCANCODE_E, SDL_SCANCODE_E}) Someone.Press(key);
  EXPECT_EQ(Choice.CurrentDifficulty, DifficultyName::Chapter2);

  Someone.Press(SDL_SCANCODE_ESCAPE);
  // The first Escape only closes the difficulty panel. With it closed, the next one leaves for the
  // main menu, and the further Escape and Return must not disturb that.
  EXPECT_FALSE(Screen->IsInDifficultyPanel() || SceneLoader::IsTransitioning());
  for (const auto key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_RETURN}) Someone.Press(key);
  EXPECT_TRUE(AdvanceToScene(SceneName::MainMenuScene));
}

TEST_F(RunSetupPlayTest, EveryCommanderChapterAndChallengeShowsWithoutABlemish) {
  for (const bool isAllUnlocked : {false, true}) {
    Record.UnlockAllMode = isAllUnlocked;
    OpenOnRung(2);
    for (std::size_t step = 0; step < ContentGetter::CommanderNames.size(); ++step) {
      Screen->OnPressPrevious();
      Screen->OnPressPrevious();  // Ignored: the portrait still swings.
      Advance(1.5);
      EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
      // Stepping back from the first commander wraps round, so step 0 expects the last name, step
      // 1 the one before it, and so on. Had the second press counted, step 0 would already be one
      // name off.
      EXPECT_EQ(Choice.CurrentCommander, ContentGetter::CommanderNames.rbegin()[step]);
    }
  }
  Choose("SetupChange");
  for (int index = 0; index < ContentGetter::ChallengeCount; ++index) {
    Screen->SetDifficultyToIndex(index);
    Step();
    EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
    Screen->SetChallenge(ContentGetter::GetChallengeFromIndex(index), index);
    Step();
    EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
    // The details name the challenge by its own title, with no stray marks before it.
    const std::string title = Localize(ContentGetter::GetChallengeFromIndex(index), "_Title");
    // Gathers the visible labels that contain the title. One must equal it exactly, and none may
    // begin with "=".
    std::vector<std::string> titles;
    for (const Label* label : Screen->FindAll<Label>()) {
      if (label->IsActiveInHierarchy() && label->Text().find(title) != std::string::npos)
        titles.push_back(label->Text());
    }
    EXPECT_THAT(titles, testing::Contains(title));
    EXPECT_THAT(titles, testing::Each(testing::Not(testing::StartsWith("="))));
  }
}

}  // namespace
}  // namespace Trovane
