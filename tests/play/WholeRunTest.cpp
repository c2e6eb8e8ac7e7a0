/*
 * Plays long stretches of a run through the real screens and checks that they match the rules run
 * without a screen, that random input cannot block them and that a scene can close in the middle
 * of a scoring. The comparison records the choices made on screen, replays them on a bare
 * controller with the same seed and compares the encoded models. Both sides must start from the
 * same saved progress and staging, or the archives would differ for reasons other than the screen.
 */
#include <algorithm>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "harness/InputEvents.h"
#include "harness/Playthrough.h"
#include "harness/StagedEncounter.h"
#include "rules/core/DataManager.h"
#include "rules/core/RandomPicks.h"
#include "rules/panels/Panels.h"
#include "screens/presentation/BottomPanelView.h"
#include "screens/presentation/EncounterView.h"
#include "support/LogCapture.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

RunChoice Chapter(DifficultyName chapter, CommanderName commander) {
  return {.CurrentCommander = commander, .CurrentDifficulty = chapter, .CurrentChallenge = ChallengeName::None};
}

class WholeRunTest : public PlayFixture {
 protected:
  /// Plays on screen until `isDone`, then makes the same choices without a screen, and expects the very same run.
  void ExpectSameAsHeadless(Hands hands, const EncounterStaging& staging,
                            const std::function<bool(EncounterController&)>& isDone) {
    // A copy, because playing on screen may change the progress. It is put back before the
    // headless run.
    const LoggerDataSO progress = DataManager::LoggerDataSO();
    const EncounterModel& onScreen = OpenEncounter(*this, staging).Encounter().Model();
    Playthrough playthrough(*this, hands, staging.Seed, true);
    ASSERT_TRUE(playthrough.PlayUntil(isDone));
    EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
    // Encoded before the menu opens, because onScreen refers into the scene that Open replaces.
    const std::string played = Archive::Encode(onScreen);
    Open(SceneName::MainMenuScene);

    DataManager::LoggerDataSO() = progress;
    PrepareRun(staging);
    Scheduler clock;
    EncounterController headless(clock);
    headless.Begin();
    Playthrough::Replay(playthrough.Steps(), staging.Seed, headless, clock);
    EXPECT_TRUE(isDone(headless));
    // Compared inside EXPECT_TRUE, so a mismatch does not print two whole archives.
    EXPECT_TRUE(Archive::Encode(headless.Model()) == played);
  }
};

TEST_F(WholeRunTest, AVictoryOnScreenIsTheHeadlessOneAndLogsNoWarning) {
  // Begins before the restart, so warnings logged while the session starts count too.
  const LogCapture logged;
  Restart();
  ExpectSameAsHeadless(Hands::Mouse, {},
                       [](EncounterController& encounter) { return encounter.CurrentPhase() == Phase::Victory; });
  EXPECT_THAT(logged.Warnings, testing::IsEmpty());
}

class EveryDeviceTest : public WholeRunTest, public testing::WithParamInterface<Hands> {};

TEST_P(EveryDeviceTest, PlaysThroughAnActAndItsRewards) {
  constexpr CommanderName Commanders[] = {CommanderName::Kraken, CommanderName::Grandmaster, CommanderName::Hive,
                                          CommanderName::Megablob};
  // The device's number picks both commander and seed: 2 gives Hive and seed 3 + 2 = 5. Hands
  // therefore may not have more values than the array has entries.
  const auto index = static_cast<std::size_t>(GetParam());
  ExpectSameAsHeadless(
      GetParam(), {.Choice = Chapter(DifficultyName::Chapter3, Commanders[index]), .Seed = 3 + static_cast<int>(index)},
      [](EncounterController& encounter) { return encounter.GetCurrentTribute() > 3 && encounter.IsPlayerPhase(); });
}

TEST_P(EveryDeviceTest, UncoversTheConstellations) {
  DataManager::LoggerDataSO().UnlockAllMode = true;
  EncounterController& encounter = OpenEncounter(*this, {.HasConstellations = true}).Encounter();
  ASSERT_TRUE(AdvanceUntil([&] { return encounter.Constellations().IsShowing(); }));
  EXPECT_TRUE(Playthrough(*this, GetParam(), 1, false).PlayUntil(&EncounterController::IsPlayerPhase));
  EXPECT_TRUE(DataManager::LoggerDataSO().IsConstellationRevealed);
  EXPECT_TRUE(std::ranges::all_of(encounter.Constellations().Slots(), &ConstellationSlot::IsRevealed));
}

// With an empty prefix the test names start with the suite's own name.
INSTANTIATE_TEST_SUITE_P(, EveryDeviceTest, testing::ValuesIn(Members<Hands>()), testing::PrintToStringParamName());

/// Presses, holds and drags anything on any device. It keeps off the pause menu's ways out of the run.
void Fumble(GameSession& game, Random& random) {
  // Escape is left out, as Fumble itself uses it to leave the pause menu.
  constexpr SDL_Scancode Keys[] = {SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_R,
                                   SDL_SCANCODE_F,     SDL_SCANCODE_Q,      SDL_SCANCODE_E,         SDL_SCANCODE_N,
                                   SDL_SCANCODE_TAB,   SDL_SCANCODE_LEFT,   SDL_SCANCODE_RIGHT,     SDL_SCANCODE_UP,
                                   SDL_SCANCODE_DOWN};
  Player player(game);
  // Both points are drawn before the switch, whichever case uses them; the second keeps to the
  // band of the bottom panel.
  const Vec2 point(random.Next(-640, 640), random.Next(-360, 360));
  const Vec2 onPanel(random.Next(-330, 330), random.Next(-330, -190));
  // Draws 0 to 7, so the default case gets both 6 and 7 and a key is twice as likely as any other
  // case.
  switch (random.Next(8)) {
    case 0: player.Click(point); break;
    case 1: player.Click(onPanel, random.Next(4) == 0 ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT); break;
    case 2: player.Touch(point, point, random.Next(2) * 0.5); break;
    // Drags by -80, 0 or 80 in height; 0 makes it a tap or a hold.
    case 3: player.Touch(onPanel, onPanel + Vec2(0, random.Next(-1, 2) * 80), random.Next(2) * 0.5); break;
    case 4: player.Send(InputEvents::MouseMove(game.GetStage().CanvasToWindow(point))); break;
    case 5:
      player.Press(static_cast<SDL_GameControllerButton>(random.Next(SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1)));
      break;
    default: player.Press(PickRandom(Keys, random));
  }
  // Null when another kind of scene is active, and then there is no pause to leave.
  const auto* scene = dynamic_cast<EncounterScene*>(SceneLoader::GetActiveScene());
  while (scene != nullptr && scene->IsPaused()) {
    game.Advance(0.4);
    player.Press(SDL_SCANCODE_ESCAPE);
    game.Advance(0.4);
  }
}

TEST_F(WholeRunTest, RandomPressesNeverLeaveTheRunStuck) {
  constexpr int PressesPerRun = 750;
  for (int seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    // The presses may end the scene, so isGoingOn tests the handle before it looks inside.
    const Handle scene(OpenEncounter(
        *this, {.Seed = seed, .Values = {{EncounterValue::BudgeToken, 30}, {EncounterValue::ChronoToken, 30}}}));
    const auto isGoingOn = [&] {
      return scene && !scene->Encounter().EncounterEnded && scene->Encounter().CurrentPhase() != Phase::GameOver;
    };
    Random random(seed);
    for (int press = 0; press < PressesPerRun && isGoingOn(); ++press) Fumble(*this, random);
    // A run that has ended is not stuck, so there is nothing left to finish.
    if (!isGoingOn()) continue;

    if (ABottomPanelView* panel = scene->View().ShownBottomPanel(); panel != nullptr && panel->IsHalfHidden())
      panel->OnPressHalfHide();
    const int tribute = scene->Encounter().GetCurrentTribute();
    // Stuck means that ordinary play reaches neither the next tribute nor the end of the run.
    EXPECT_TRUE(Playthrough(*this, Hands::Mouse, seed, true).PlayUntil([&](EncounterController& encounter) {
      return encounter.GetCurrentTribute() > tribute || !isGoingOn();
    }));
  }
}

TEST_F(WholeRunTest, TheSceneCanCloseAtAnyMomentOfAScoringAndItsPlayback) {
  // Tries ten moments, 0.1, 1.4, 2.7 and so on up to 11.8, each in a fresh encounter.
  for (double moment = 0.1; moment < 13; moment += 1.3) {
    OpenEncounter(*this, {.Values = {{EncounterValue::MiniDice, 4}, {EncounterValue::TurnsRemaining, 1}}})
        .Encounter()
        .OnPressScoreButton();
    Advance(moment);
    Open(SceneName::MainMenuScene);
  }
  EXPECT_TRUE(DataManager::PlayerHasRunInProgress());
}

}  // namespace

}  // namespace Trovane
