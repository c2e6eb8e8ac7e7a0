/*
 * Checks how an input handler turns devices into presses and focus, and how scenes hand the input
 * to one another. Input goes in through the fixture's player, TakePressed tells what was pressed
 * and FocusName what is focused. Several tests load an overlay, start a transition or swap the key
 * controller, and check who hears the input meanwhile and where the focus ends up afterwards.
 */
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "rules/core/DataManager.h"
#include "rules/core/EncounterModel.h"
#include "screens/input/InputHandler.h"
#include "support/InputFixture.h"

namespace Trovane {
namespace {

using InputHandlerTest = InputFixture;

TEST_F(InputHandlerTest, EveryDevicePressesAButtonOnce) {
  AddButton("left", {-200, 0});
  auto& right = AddButton("right", {200, 0});
  for (const Hands hands : Members<Hands>()) {
    player.Uses = hands;
    player.Choose(right);
    // TakePressed must also empty the list, or the second round would read "right" twice.
    EXPECT_EQ(TakePressed(), Notes{"right"}) << NameOf(hands);
  }
}

TEST_F(InputHandlerTest, TheFrontItemTakesTheClickWhicheverWasHoveredFirst) {
  AddButton("back", {40, 0});
  // Buttons are 100 wide, so "back" spans -10 to 90 and "front" -50 to 50. The mouse hovers
  // "front" alone at -40 and both at 20, where the one added last lies in front.
  AddButton("front", {0, 0});
  MoveMouse({-40, 0});
  MoveMouse({-30, 0});
  MoveMouse({20, 0});
  player.Click({20, 0});
  EXPECT_EQ(TakePressed(), Notes{"front"});

  scene.Add<BlockerViewItem>().Stretched();
  player.Click({20, 0});
  EXPECT_EQ(TakePressed(), Notes{});
}

TEST_F(InputHandlerTest, AButtonReachesPastItsEdgesInProportionButNotOverANeighbour) {
  AddButton("next", {262, 0});
  auto& wide = AddButton("wide", {0, 0});
  wide.Sized({400, 60});
  // "wide" ends 200 to each side and 30 up. Points 28 past its side and 4 past its top press it,
  // while 35 and 6 past miss. At 220 a click is within its reach too, but "next" itself starts at
  // 212 and takes it.
  for (const Vec2 point : {Vec2{-228, 0}, Vec2{0, 34}, Vec2{0, 36}, Vec2{-235, 0}, Vec2{220, 0}}) player.Click(point);
  EXPECT_EQ(TakePressed(), (Notes{"wide", "wide", "next"}));

  wide.HitPadding = {60, 0};
  // This is 55 past the edge, within the 60 of padding, though 35 past was a miss before.
  player.Click({-255, 0});
  EXPECT_EQ(TakePressed(), Notes{"wide"});
}

TEST_F(InputHandlerTest, AButtonBrightensWhenHoveredAndDimsForAMomentWhenPressed) {
  auto& button = AddButton("a", {0, 0});
  Node& face = button.Face();
  MoveMouse({0, 0});
  EXPECT_FLOAT_EQ(face.Effects.Brightness, 1.2F);
  for (const bool isDown : {true, false}) {
    player.Send(InputEvents::MouseButton(SDL_BUTTON_LEFT, isDown, GetStage().CanvasToWindow({0, 0})));
  }
  // The mouse button is up again by now, yet the press goes on: its look runs for a time of its
  // own, which is over by half a second.
  Advance(0.15);
  EXPECT_TRUE(button.IsPressing());
  EXPECT_NEAR(face.Effects.Brightness, 0.8F, 1e-3F);
  MoveMouse({400, 0});  // Leaving during the press does not cut it short.
  EXPECT_NEAR(face.Effects.Brightness, 0.8F, 1e-3F);
  Advance(0.35);
  EXPECT_FALSE(button.IsPressing());
  EXPECT_FLOAT_EQ(face.Effects.Brightness, 1);
  EXPECT_EQ(face.Scale, Vec2(1, 1));  // It shakes; it does not swell or shrink.
  EXPECT_EQ(face.Position, Vec2(0, 0));
}

TEST_F(InputHandlerTest, ABouncingMouseButtonClicksOnce) {
  AddButton("a", {0, 0});
  // Two full clicks are sent with no Advance between them, and they count as one.
  for (const bool isDown : {true, false, true, false}) {
    player.Send(InputEvents::MouseButton(SDL_BUTTON_LEFT, isDown, GetStage().CanvasToWindow({0, 0})));
  }
  EXPECT_EQ(TakePressed(), Notes{"a"});
}

TEST_F(InputHandlerTest, KeysAlwaysHaveAFocusAndPointersNever) {
  auto& first = AddButton("first", {0, 0});
  AddButton("second", {0, 100});
  Advance(0.1);
  EXPECT_EQ(FocusName(), "");
  // R is no direction; it only makes the keyboard the current device, and that alone must give the
  // first button the focus.
  player.Press(SDL_SCANCODE_R);
  EXPECT_EQ(FocusName(), "first");
  first.SetActive(false);
  Step();
  EXPECT_EQ(FocusName(), "second");
  Tap({400, 0});
  EXPECT_EQ(FocusName(), "");
}

TEST_F(InputHandlerTest, OnlyTheTopSceneHearsAndNotThePressThatOpenedIt) {
  BlankScene* overlay = nullptr;
  AddButton("open", {0, 0}).OnClickEvent = [&] {
    overlay = &dynamic_cast<BlankScene&>(SceneLoader::LoadSceneAdditive(SceneName::ConfirmPromptSceneAdditive));
    overlay->ViewItemsToStartAt = {AddButton(*overlay, "yes", {0, 0})};
  };
  player.Press(SDL_SCANCODE_R);
  // The key goes down on "open" and is held for a second after the overlay appears. Had the
  // overlay taken that press or its release as its own, "yes" would be among the pressed.
  player.Send(InputEvents::Key(SDL_SCANCODE_SPACE, true));
  Advance(1);
  player.Send(InputEvents::Key(SDL_SCANCODE_SPACE, false));
  player.Press(SDL_SCANCODE_RETURN);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->Pressed, Notes{"proceed"});
  EXPECT_EQ(TakePressed(), Notes{});

  player.Press(SDL_SCANCODE_SPACE);
  EXPECT_EQ(TakePressed(), Notes{"yes"});
}

TEST_F(InputHandlerTest, TheLogSaysWhichSceneTakesAndGivesUpTheInput) {
  std::vector<std::string> lines;
  const Connection listening = Log::Listen([&](LogLevel, std::string_view line) {
    if (line.find("inputs in scene") != std::string_view::npos) lines.emplace_back(line);
  });
  SceneLoader::LoadSceneAdditive(SceneName::ConfirmPromptSceneAdditive);
  Advance(0.1);
  // The parentheses matter: they give 40 dashes, where braces would give a string of two
  // characters.
  const std::string rule(40, '-');
  // Taking the front or back of an empty vector is undefined, so the test has to end here if
  // nothing was logged.
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines.front().starts_with(rule + "\nUnregistering inputs in scene: ")) << lines.front();
  EXPECT_TRUE(lines.back().starts_with(rule + "\nRegistering inputs in scene: ConfirmPromptSceneAdditive (index: "))
      << lines.back();
  EXPECT_NE(lines.back().find("\nActive scenes: "), std::string::npos);
  EXPECT_TRUE(lines.back().ends_with("ConfirmPromptSceneAdditive\n" + rule)) << lines.back();
}

TEST_F(InputHandlerTest, ClosingAnOverlayReturnsToWhatWasFocusedOrUnderTheMouse) {
  scene.ViewItemsToStartAt = {AddButton("first", {0, 0})};
  AddButton("second", {0, -100});
  const auto overlay = [&] {
    auto& prompt = dynamic_cast<BlankScene&>(SceneLoader::LoadSceneAdditive(SceneName::ConfirmPromptSceneAdditive));
    prompt.ViewItemsToStartAt = {AddButton(prompt, "yes", {300, 0})};
    Advance(0.1);
  };
  const auto close = [&] {
    SceneLoader::UnloadScene(SceneName::ConfirmPromptSceneAdditive);
    Advance(0.1);
  };
  player.Press(SDL_SCANCODE_DOWN);
  player.Press(SDL_SCANCODE_DOWN);
  ASSERT_EQ(FocusName(), "second");
  overlay();
  player.Press(SDL_SCANCODE_DOWN);
  close();
  EXPECT_EQ(FocusName(), "second");

  MoveMouse({0, 0});
  MoveMouse({0, 2});
  ASSERT_EQ(FocusName(), "first");
  overlay();
  // The pointer moves onto "second" while the overlay is open, so closing must look at what lies
  // under the mouse now, and not go back to "first", where it was before.
  MoveMouse({0, -100});
  close();
  EXPECT_EQ(FocusName(), "second");
}

TEST_F(InputHandlerTest, NothingActsDuringATransition) {
  scene.ViewItemsToStartAt = {AddButton("a", {0, 0})};
  const Handle leaving(scene);
  SceneLoader::LoadSceneWithTransition(SceneName::EncounterScene);
  for (const auto key : {SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN, SDL_SCANCODE_BACKSPACE}) player.Press(key);
  player.Send(InputEvents::MouseButton(SDL_BUTTON_LEFT, true, GetStage().CanvasToWindow({0, 0})));
  // The old scene must still exist here, or an empty list of presses would say nothing about the
  // transition.
  ASSERT_TRUE(leaving);
  EXPECT_EQ(TakePressed(), Notes{});
}

TEST_F(InputHandlerTest, AnOverlayBorrowsTheKeys) {
  Notes borrowed;
  NotingKeys keys(borrowed);
  scene.Hub().SwapKeyInputController(&keys);
  player.Press(SDL_SCANCODE_RETURN);
  scene.Hub().SwapKeyInputController(nullptr);
  player.Press(SDL_SCANCODE_BACKSPACE);
  EXPECT_EQ(borrowed, Notes{"proceed"});
  EXPECT_EQ(TakePressed(), Notes{"cancel"});

  auto& other = AddButton("other", {0, 0});
  scene.ViewItemsToStartAt = {AddButton("start", {0, 100})};
  player.Press(SDL_SCANCODE_DOWN);
  scene.Hub().OnHoverViewItemByKey(other);
  // Asking for the controller already in use must leave the focus on "other", while the real
  // change below sends it back to the start item.
  scene.Hub().SwapKeyInputController(nullptr);  // The keys it has already.
  EXPECT_EQ(FocusName(), "other");
  scene.Hub().SwapKeyInputController(&keys);
  EXPECT_EQ(FocusName(), "start");
}

TEST_F(InputHandlerTest, TheDebugKeyRewindsOnlyAnEncounter) {
  SavedRuns& runs = DataManager::EncounterModels();
  runs.Store(SavePoint::PreviousTurn, EncounterModel(DataManager::PrepareNewRun()));
  // Taken before the rewind, which empties this slot and puts its snapshot into the continuous
  // one.
  const SavedRuns::Snapshot previous = runs[SavePoint::PreviousTurn];
  player.Press(SDL_SCANCODE_F1);
  EXPECT_FALSE(SceneLoader::IsTransitioning());

  Open(SceneName::EncounterScene);
  player.Press(SDL_SCANCODE_F1);
  EXPECT_TRUE(SceneLoader::IsTransitioning());
  EXPECT_EQ(runs[SavePoint::Continuous], previous);
  EXPECT_FALSE(runs[SavePoint::PreviousTurn]);
}

}  // namespace
}  // namespace Trovane
