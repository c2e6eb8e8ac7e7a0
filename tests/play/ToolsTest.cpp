/*
 * Drives the report form, the debug panel and the console as a user would, with chords, touches
 * and named buttons, and checks the outcome in the services, the model and the views. A shared
 * fixture opens the main menu, sends chords and text and searches the visible labels. The fixture
 * derived from it starts a developer session, which the panel and the console require. Input goes
 * through the simulated player, except typed text, which is emitted straight to the stage.
 */
#include <cstring>
#include <fstream>
#include <initializer_list>

#include "base/Preferences.h"
#include "harness/InputEvents.h"
#include "harness/Player.h"
#include "harness/StagedEncounter.h"
#include "rules/core/DataManager.h"
#include "screens/input/Cursors.h"
#include "screens/panels/DraftChoiceView.h"
#include "screens/presentation/board/TileView.h"
#include "screens/tools/ConsoleLogPage.h"
#include "screens/tools/DebugPanel.h"
#include "services/Services.h"
#include "stage/Image.h"
#include "support/LoopbackServer.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

using testing::HasSubstr;

class ToolsTest : public PlayFixture {
 protected:
  explicit ToolsTest(SessionOptions options = {}) : PlayFixture(std::move(options)) {}

  void OpenMenu() {
    // Set before the scene opens, so the menu starts as it does for someone who has already been
    // shown the language selector.
    DataManager::SettingsData().hasShownLanguageSelector = true;
    Open(SceneName::MainMenuScene);
    Advance(0.5);
  }

  void PressChord(std::initializer_list<SDL_Scancode> keys) {
    // All keys go down in the given order and then come up in that same order, so modifiers must
    // be listed first. For Shift, Alt, B both modifiers are held when B arrives. A single key
    // makes a plain press.
    for (const bool isDown : {true, false}) {
      for (const SDL_Scancode key : keys) User.Send(InputEvents::Key(key, isDown));
    }
    Advance(0.5);
  }

  void Type(const char* text) {
    // The initializer zeroes the rest of the text event and the copy leaves the last byte alone,
    // so the text stays terminated. SDL2's field has 32 bytes, so anything past 31 is cut off.
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    GetStage().EventReceived.Emit(event);
  }

  // Finds part of a label's text, with case respected. Labels that are inactive, themselves or
  // through a parent, are passed over, so a hidden message does not count.
  static bool Shows(Node& node, std::string_view text) {
    return std::ranges::any_of(node.FindAll<Label>(), [&](const Label* label) {
      return label->IsActiveInHierarchy() && label->Text().find(text) != std::string::npos;
    });
  }

  // Static, so that a lambda without captures can wait on it.
  static UserReportingScript& Reports() { return Game::GetServices().Reports(); }

  Player User{*this};
};

TEST_F(ToolsTest, AReportTypedWithKeysAloneReachesTheServer) {
  LoopbackServer server;
  // The session restarts around this callback, which puts the endpoint into the data folder. The
  // stream is a temporary, so the file is flushed and closed before the callback returns.
  Restart([&] { std::ofstream(DataFolder() / "services.json") << R"({"reportEndpoint": ")" << server.Url() << "\"}"; });
  OpenMenu();
  User.Uses = Hands::Keyboard;
  User.Press(SDL_SCANCODE_DOWN);  // The chord is no action of the game, so it is the keys used before it that count.
  const Image& focusArrow = *GetStage().Root().Find<CursorManager>()->Find<Image>();
  EXPECT_TRUE(focusArrow.IsActiveInHierarchy());
  PressChord({SDL_SCANCODE_LSHIFT, SDL_SCANCODE_LALT, SDL_SCANCODE_B});
  EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
  EXPECT_FALSE(focusArrow.IsActiveInHierarchy()) << "The form keeps the focus arrow away";

  Type("dice!");
  // The first Backspace turns "dice!" into "dice". Escape then takes the keys from the text field
  // without closing the form, so the second Backspace deletes nothing, and the report is expected
  // to hold "dice".
  for (const SDL_Scancode key : {SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_BACKSPACE}) User.Press(key);
  ASSERT_EQ(SceneLoader::GetActiveSceneName(), SceneName::UserReportSceneAdditive);
  User.Choose("Feedback");
  User.Choose("Summary");
  User.Press(SDL_SCANCODE_RETURN);
  Type("More, please");
  // Tab moves from the summary to the next control and Space presses it, which sends the form and
  // returns to the menu.
  User.Press(SDL_SCANCODE_TAB);
  User.Press(SDL_SCANCODE_SPACE);
  EXPECT_EQ(SceneLoader::GetActiveSceneName(), SceneName::MainMenuScene);
  EXPECT_TRUE(Shows(GetStage().Root(), "Sending your report"));

  // The server gets its turn only inside this condition, and the delay gives the connection a real
  // millisecond between checks.
  ASSERT_TRUE(AdvanceUntil([&] {
    server.Poll();
    SDL_Delay(1);
    return !Reports().IsSubmitting();
  }));
  EXPECT_FALSE(Reports().IsShowingError());
  EXPECT_THAT(server.Part("report"),
              testing::AllOf(HasSubstr("-dice\""), HasSubstr("\"More, please\""), HasSubstr("\"Feedback\"")));
  EXPECT_EQ(Bitmap::DecodePng(server.Part("thumbnail")).Width, 512);
}

TEST_F(ToolsTest, TheFormBringsThePointerBackUnderAPadAndTakesItAwayAgain) {
  OpenMenu();
  const Window& window = GetStage().GetWindow();
  User.Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_FALSE(window.IsCursorVisible());
  // Opened through the service, so no other input event comes between the pad's press and the
  // form.
  Reports().CreateUserReport();
  ASSERT_TRUE(AdvanceUntil([] { return Reports().State() == UserReportingState::ShowingForm; }));
  // The state has only just changed; one more step lets the cursor follow it.
  Step();
  EXPECT_FALSE(GetStage().KeyboardFocus) << "No text field has the keys, so only the form shows the pointer";
  EXPECT_TRUE(window.IsCursorVisible());
  User.Press(SDL_CONTROLLER_BUTTON_B);
  ASSERT_EQ(Reports().State(), UserReportingState::Idle);
  Step();
  EXPECT_FALSE(window.IsCursorVisible());
}

// No services.json is written here, unlike in the test that sends a report, so there is no
// endpoint to reach.
TEST_F(ToolsTest, AReportWithNowhereToGoShowsTheErrorOnEveryDevice) {
  OpenMenu();
  for (const Hands hands : {Hands::Mouse, Hands::Touch, Hands::Gamepad}) {
    User.Uses = hands;
    PressChord({SDL_SCANCODE_F2});
    User.Choose("BugReportSubmit");
    // Brackets the life of the message: it must still be up after 9 and be gone 2 later. The next
    // device then starts without it.
    Advance(9);
    EXPECT_TRUE(Shows(GetStage().Root(), "could not be sent")) << NameOf(hands);
    Advance(2);
    EXPECT_FALSE(Shows(GetStage().Root(), "could not be sent"));
    EXPECT_EQ(SceneLoader::GetActiveSceneName(), SceneName::MainMenuScene);
  }
}

TEST_F(ToolsTest, TheReportIsDroppedByItsKeyOrAChangeOfScene) {
  OpenMenu();
  DataManager::SettingsData().ShowF2 = true;
  Step();
  // With ShowF2 on, a touch near the corner of the canvas opens the form, and the key then drops
  // it.
  User.Touch({-600, -350}, {-600, -350});
  EXPECT_EQ(Reports().State(), UserReportingState::ShowingForm);
  PressChord({SDL_SCANCODE_F2});
  EXPECT_EQ(Reports().State(), UserReportingState::Idle);

  PressChord({SDL_SCANCODE_F2});
  SceneLoader::LoadSceneWithTransition(SceneName::MainMenuScene);
  ASSERT_TRUE(AdvanceToScene(SceneName::MainMenuScene));
  EXPECT_EQ(Reports().State(), UserReportingState::Idle);

  SceneLoader::LoadSceneWithTransition(SceneName::MainMenuScene);
  // Sent while the transition is still under way, and not through PressChord, which would let more
  // time pass. The key must not open a form then.
  User.Press(SDL_SCANCODE_F2);
  EXPECT_EQ(Reports().State(), UserReportingState::Idle);
}

TEST_F(ToolsTest, APlayerHasNeitherPanelNorConsole) {
  EXPECT_EQ(OpenEncounter(*this).Find<DebugPanel>(), nullptr);
  // In a developer session this chord opens the console; here the encounter must stay the active
  // scene.
  PressChord({SDL_SCANCODE_LCTRL, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_D});
  EXPECT_EQ(SceneLoader::GetActiveSceneName(), SceneName::EncounterScene);
}

class DeveloperTest : public ToolsTest {
 protected:
  DeveloperTest() : ToolsTest({.IsDeveloper = true}) {}

  // Leaves the panel open over a paused encounter. The two buttons go in separate calls, so the
  // pause menu has time to come up before DebugOpen is looked for.
  EncounterScene& OpenPanel() {
    auto& scene = OpenEncounter(*this);
    Choose({"Pause"});
    Choose({"DebugOpen"});
    return scene;
  }

  // Adds its wait only after the last button. Buttons that need time between them belong in
  // separate calls.
  void Choose(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) User.Choose(button);
    Advance(1);
  }
};

TEST_F(DeveloperTest, EveryCheatTakesEffect) {
  using enum EncounterValue;
  EncounterModel& model = OpenPanel().Encounter().Model();
  // Only the first row names std::tuple, and the others take their type from it. Gains are
  // measured from the count just before each press, so the starting values do not matter.
  for (const auto& [button, value, gain] : {std::tuple{"DebugBudge", BudgeToken, 3},
                                            {"DebugChrono", ChronoToken, 3},
                                            {"DebugMoney", ShopToken, 3},
                                            {"DebugHeart", Hearts, 1}}) {
    const int before = model.GetIntValue(value);
    Choose({button});
    EXPECT_EQ(model.GetIntValue(value), before + gain) << button;
  }
  Choose({"DebugChangePilot", "DebugBackground", "DebugWin"});
  EXPECT_THAT(model.PilotOrder, testing::SizeIs(16));
  // Read after the win and before the skip: the win must bring the score exactly to this target,
  // and the skip must lead to a higher one.
  const BigValue target = model.GetBigDoubleValue(TargetTributeScore);
  EXPECT_EQ(model.GetBigDoubleValue(TotalScore), target);
  Choose({"DebugSkip"});
  EXPECT_TRUE(AdvanceUntil([&] { return model.GetBigDoubleValue(TargetTributeScore) > target; }));

  // Two steps up and one down leave a single step, shown as 1.1x.
  Choose({"DebugFaster", "DebugFaster", "DebugSlower"});
  EXPECT_TRUE(Shows(Find<DebugPanel>(), "1.1x"));
}

TEST_F(DeveloperTest, ACatalogueCardIsBoughtForNothing) {
  auto& scene = OpenPanel();
  const EncounterModel& model = scene.Encounter().Model();
  const int money = model.GetIntValue(EncounterValue::ShopToken);
  Choose({"PreviousCards", "NextCards"});
  User.Choose(*Find<DebugPanel>().Find<DraftChoiceView>());
  ASSERT_TRUE(AdvanceUntil([&] { return scene.Encounter().Selection().IsSelecting(); }, 2));

  const auto tiles = scene.FindAll<TileView>();
  // Takes the first tile that the view highlights for the selection. One star undoes the iterator,
  // the other the pointer that it yields.
  TileView& tile = **std::ranges::find_if(
      tiles, [&](TileView* view) { return scene.View().IsSelectionHighlighted(*view->ItemID()); });
  User.Choose(tile);
  Advance(2);
  EXPECT_TRUE(model.GridModel.IsCoordBuilt(*tile.ItemAs<Coord>()));
  EXPECT_EQ(model.GetIntValue(EncounterValue::ShopToken), money);
}

TEST_F(DeveloperTest, TheCameraAndTheTogglesAreUndone) {
  EncounterView& view = OpenPanel().View();
  EXPECT_FLOAT_EQ(view.Scale.x, 0.8F);
  const Vec2 rest = view.Position;
  // Each direction is pressed twice and its opposite once, which leaves one step. The view moves
  // against the arrow, as under a moving camera: up lowers y and left raises x. The zoom goes from
  // 0.8 to 0.8 × 1.1 = 0.88.
  Choose({"ArrowUp", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowLeft", "ArrowRight", "DebugZoomIn", "DebugZoomIn",
          "DebugZoomOut"});
  EXPECT_GT(view.Position.x, rest.x);
  EXPECT_LT(view.Position.y, rest.y);
  EXPECT_FLOAT_EQ(view.Scale.x, 0.88F);

  for (const auto& [button, area] : {std::pair{"DebugArtifacts", &view.ArtifactArea()},
                                     {"DebugLeftPanel", &view.CommanderArea()},
                                     {"DebugRightPanel", &view.ScoreArea()},
                                     {"DebugResources", &view.ButtonsArea()}}) {
    EXPECT_EQ(area->Alpha, 1);
    Choose({button});
    EXPECT_EQ(area->Alpha, 0) << button;
  }
  Choose({"DebugResetCamera", "DebugCorner"});
  EXPECT_EQ(Player::TryFind("Pause"), nullptr);

  // Closing returns to scale 1 and the origin, not to the 0.8 and the resting place, which belong
  // to the open panel.
  Choose({"DebugShowAll", "DebugClose"});
  EXPECT_NE(Player::TryFind("Pause"), nullptr);
  EXPECT_EQ(view.ScoreArea().Alpha, 1);
  EXPECT_EQ(view.Scale.x, 1);
  EXPECT_EQ(view.Position, Vec2(0, 0));
}

TEST_F(DeveloperTest, TheConsoleFiltersTheLogAndEditsTheGame) {
  OpenMenu();
  // Taken before the console opens, since the console then becomes the active scene.
  Node& menu = *SceneLoader::GetActiveScene();
  PressChord({SDL_SCANCODE_LCTRL, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_D});
  Log::Info("<b>plain");
  // The clock stands still from here, yet the buttons must go on working, as the second
  // ConsolePause shows.
  Choose({"ConsolePause"});
  EXPECT_EQ(GetStage().Clock().TimeScale(), 0);
  EXPECT_TRUE(Shows(Find<ConsoleLogPage>(), "<b>plain"));
  Choose({"ConsolePause", "ConsoleErrors"});
  EXPECT_FALSE(Shows(Find<ConsoleLogPage>(), "<b>plain"));

  Choose({"ConsoleObjects", "ConsoleToggleActive", "MainMenuController", "ConsoleMoveX+1"});
  EXPECT_EQ(menu.Position.x, 10);

  Game::GetPreferences().SetInt("Kept", 1);
  Choose({"ConsoleMiscs", "ConsoleDeletePreferences", "CharacterSelectionScene"});
  EXPECT_FALSE(Game::GetPreferences().HasKey("Kept"));
  // The console is the active scene again after the change, with the chosen scene beneath it.
  ASSERT_TRUE(AdvanceToScene(SceneName::DebugConsoleSceneAdditive));

  // Neither finger is lifted, so the second lands while the first is down, and that closes the
  // console.
  for (const SDL_FingerID finger : {1, 2}) User.Send(InputEvents::Finger(SDL_FINGERDOWN, {0.5F, 0.5F}, finger));
  EXPECT_EQ(SceneLoader::GetActiveSceneName(), SceneName::CharacterSelectionScene);
}

}  // namespace
}  // namespace Trovane
