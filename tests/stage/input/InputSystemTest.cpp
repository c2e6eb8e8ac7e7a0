/*
 * Feeds made-up SDL events to an InputSystem and compares the names of the actions performed, in
 * order, with those expected from the test's action file. Events take the real path: Frame pushes
 * them onto SDL's queue, begins a frame, and hands over whatever the queue gives back. Keys held,
 * fingers down and time passed carry over from one Frame to the next within a test, so the order
 * of calls matters. Each test starts with a new InputSystem.
 */
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <gmock/gmock.h>

#include "base/Log.h"
#include "harness/InputEvents.h"
#include "stage/input/InputSystem.h"
#include "support/TestAssets.h"

namespace Trovane {
namespace {

using namespace InputEvents;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

std::filesystem::path ActionsFile() { return TestAssets() / "input/actions.json"; }

class InputSystemTest : public testing::Test {
 protected:
  InputSystemTest() {
    // SDL counts these calls for each subsystem, so the destructor's quit undoes just this one.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    Input.LoadActions(ActionsFile());
  }
  ~InputSystemTest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  /// Runs one frame with these events pushed through SDL's queue, and gives the actions that were performed.
  Names Frame(std::vector<SDL_Event> events, float seconds = 0.01f) {
    Names performed;
    // The connection ends with this call, so the list holds one frame's actions and the listener
    // never outlives it.
    const Connection listener = Input.ActionChanged.Connect([&](const InputContext& context) {
      if (context.Phase == ActionPhase::Performed) performed.push_back(context.Action->Name());
    });
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    // Time moves on before the events are handled, so a finger put down in this frame gains
    // nothing from its seconds. The size of 1000 by 500 turns a touch at {0.5, 0.5} into {500,
    // 250}.
    Input.BeginFrame(seconds, {1000, 500});
    // This also takes events that SDL raises itself, such as a gamepad arriving or leaving, so
    // even a frame without events of its own has an effect.
    for (SDL_Event event; SDL_PollEvent(&event);) Input.Handle(event);
    return performed;
  }

  Names Tap(SDL_Scancode key) { return Frame({Key(key, true), Key(key, false)}); }
  Names Tap(SDL_GameControllerButton button) { return Frame({PadButton(button, true), PadButton(button, false)}); }

  InputSystem Input;
};

TEST_F(InputSystemTest, KeysAndButtonsPerformTheirActions) {
  struct Case {
    const char* Action;
    SDL_Scancode Key;
    SDL_GameControllerButton Button;
  };
  for (const auto& [action, key, button] : {
           Case{"Click", SDL_SCANCODE_SPACE, SDL_CONTROLLER_BUTTON_A},
           Case{"Cancel", SDL_SCANCODE_BACKSPACE, SDL_CONTROLLER_BUTTON_B},
           Case{"Menu", SDL_SCANCODE_ESCAPE, SDL_CONTROLLER_BUTTON_START},
           Case{"Proceed", SDL_SCANCODE_RETURN, SDL_CONTROLLER_BUTTON_X},
           Case{"Reroll", SDL_SCANCODE_R, SDL_CONTROLLER_BUTTON_Y},
           Case{"Increment", SDL_SCANCODE_E, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
           Case{"UINavigation", SDL_SCANCODE_TAB, SDL_CONTROLLER_BUTTON_BACK},
           Case{"ShowGuide", SDL_SCANCODE_G, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
           Case{"MoveTowards", SDL_SCANCODE_UP, SDL_CONTROLLER_BUTTON_DPAD_UP},
       }) {
    EXPECT_THAT(Tap(key), ElementsAre(action));
    EXPECT_THAT(Tap(button), ElementsAre(action));
  }
  EXPECT_THAT(Frame({MouseButton(SDL_BUTTON_RIGHT, true, {30, 40})}), ElementsAre("Point", "MouseRightClick"));
  EXPECT_EQ(Input.Mouse().Position(), glm::vec2(30, 40));
}

TEST_F(InputSystemTest, TheDebugKeyIsForDevelopersOnly) {
  EXPECT_THAT(Tap(SDL_SCANCODE_F1), IsEmpty());
  InputSystem developer;
  developer.LoadActions(ActionsFile(), true);
  developer.Handle(Key(SDL_SCANCODE_F1, true));
  EXPECT_TRUE(developer.Action("Debug").IsPressed());
}

TEST_F(InputSystemTest, AKeptContextFollowsTheHeldDirection) {
  InputContext kept;
  const Connection started = Input.Action("MoveTowards").Started.Connect([&](const auto& context) { kept = context; });
  Frame({Key(SDL_SCANCODE_UP, true)});
  EXPECT_EQ(kept.ReadValue(), glm::vec2(0, 1));
  // Right goes down before Up comes up, so the direction changes twice, first to the diagonal and
  // then to plain right, and each change performs the action.
  EXPECT_THAT(Frame({Key(SDL_SCANCODE_RIGHT, true), Key(SDL_SCANCODE_UP, false)}),
              ElementsAre("MoveTowards", "MoveTowards"));
  EXPECT_EQ(kept.ReadValue(), glm::vec2(1, 0));
  Frame({Key(SDL_SCANCODE_RIGHT, false)});
  EXPECT_EQ(Input.Action("MoveTowards").Phase(), ActionPhase::Waiting);
}

TEST_F(InputSystemTest, SticksAndTriggersHaveADeadZoneAndDoNotChatter) {
  const auto trigger = [](float value) { return PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, value); };
  EXPECT_THAT(Frame({trigger(0.4f), PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -0.4f)}), IsEmpty());
  // Falling back to 0.45 does not release the trigger, so the second 0.55 is no new press. With a
  // single threshold at 0.5 this would give Freeze twice.
  EXPECT_THAT(Frame({trigger(0.55f), trigger(0.45f), trigger(0.55f)}), ElementsAre("Freeze"));
  EXPECT_THAT(Frame({PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -0.9f)}), ElementsAre("MoveTowardsJoystick"));
  // SDL counts an upward push of the stick as negative, while the action reads up as positive.
  EXPECT_NEAR(Input.Action("MoveTowardsJoystick").ReadValue().y, 0.9f, 0.01f);
}

TEST_F(InputSystemTest, AFingerHeldStillIsTheRightClick) {
  EXPECT_EQ(Input.Touchscreen(), nullptr);
  EXPECT_THAT(Frame({Finger(SDL_FINGERDOWN, {0.5f, 0.5f})}), ElementsAre("MouseLeftClick", "DiceTouchGesture"));
  // A second finger that comes and goes must neither click nor disturb the first one's hold. After
  // these 0.3 s the hold is still too short; the 0.11 s below bring it to 0.41 s, which is enough.
  EXPECT_THAT(Frame({Finger(SDL_FINGERDOWN, {0, 0}, 2), Finger(SDL_FINGERUP, {0, 0}, 2)}, 0.3f), IsEmpty());
  EXPECT_EQ(Input.Touchscreen()->Position(), glm::vec2(500, 250));
  EXPECT_THAT(Frame({}, 0.11f), ElementsAre("MouseRightClick"));

  // The new touch moves by a tenth of the width, 100 units, which rules out a hold however long
  // the finger then rests.
  Frame({Finger(SDL_FINGERUP, {0.5f, 0.5f}), Finger(SDL_FINGERDOWN, {0.5f, 0.5f}),
         Finger(SDL_FINGERMOTION, {0.6f, 0.5f})});
  EXPECT_THAT(Frame({}, 1), IsEmpty()) << "a drag is no hold";
}

TEST_F(InputSystemTest, ThePressThatSwitchesMapsDoesNotActInTheNewMap) {
  const Connection open = Input.Action("UserReport").Performed.Connect([&](const InputContext&) {
    Input.SwitchCurrentActionMap("UserReport");
  });
  // Space stays down across the switch, to show that Click is let go with its map although the key
  // never came up.
  Frame({Key(SDL_SCANCODE_SPACE, true)});
  EXPECT_THAT(Tap(SDL_SCANCODE_F2), ElementsAre("UserReport"));
  EXPECT_FALSE(Input.Action("Click").IsPressed());
  EXPECT_THAT(Tap(SDL_SCANCODE_R), IsEmpty());
  EXPECT_THROW(Input.Action("UserReport/Click"), std::out_of_range);
}

TEST_F(InputSystemTest, UnpluggingAGamepadReleasesWhatItHeld) {
  // Without this hint SDL drops joystick events while the program has no focused window, as is the
  // case in a test.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  Input.DetectDevices();
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, SDL_CONTROLLER_BUTTON_MAX, 0);
  Frame({});
  ASSERT_NE(Input.Gamepad(), nullptr);

  // SDL finds a joystick by its instance only once it has been opened, so this relies on the frame
  // above having taken in the new gamepad.
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  EXPECT_THAT(Frame({}), ElementsAre("Click"));
  // Kept from before the unplugging, as the device must still be there afterwards to say that it
  // is disconnected.
  const InputDevice* pad = Input.Gamepad();

  SDL_JoystickDetachVirtual(index);
  Frame({});
  EXPECT_FALSE(pad->IsConnected());
  EXPECT_FALSE(Input.Action("Click").IsPressed());
}

TEST_F(InputSystemTest, RebindingTakesTheNextAllowedKeyAndSurvivesSaving) {
  Names ends;
  const RebindOptions options{.Accepted = {"Keyboard", "Mouse"},
                              .Excluded = {"<Keyboard>/space", "<Keyboard>/upArrow"},
                              .CancelControl = "<Keyboard>/escape",
                              .SettleSeconds = 0.1f,
                              .OnCompleted = [&] { ends.push_back("completed"); },
                              .OnCanceled = [&] { ends.push_back("canceled"); }};
  auto operation = Input.StartRebinding(Input.Action("Reroll"), 0, options);
  // Escape is bound to Menu, but while a rebinding listens it only cancels, so no action is
  // performed.
  EXPECT_THAT(Tap(SDL_SCANCODE_ESCAPE), IsEmpty());

  operation = Input.StartRebinding(Input.Action("Reroll"), 0, options);
  for (const auto key : {SDL_SCANCODE_SPACE, SDL_SCANCODE_UP}) EXPECT_THAT(Tap(key), IsEmpty());
  // Neither excluded keys nor a gamepad, which is not among the accepted devices, end the
  // rebinding, so the left Shift below is the first key it can take.
  Tap(SDL_CONTROLLER_BUTTON_A);
  Tap(SDL_SCANCODE_LSHIFT);
  // Outlasts the 0.1 s of SettleSeconds, after which the choice is completed.
  Frame({}, 0.11f);
  EXPECT_THAT(ends, ElementsAre("canceled", "completed"));
  EXPECT_THAT(Tap(SDL_SCANCODE_R), IsEmpty());

  const std::string saved = Input.SaveBindingOverridesAsJson();
  // Well-formed JSON with a wrong entry must not throw, and loading it drops the earlier override,
  // so R works again.
  Input.LoadBindingOverridesFromJson("{\"bindings\": [7]}");
  EXPECT_THAT(Tap(SDL_SCANCODE_R), ElementsAre("Reroll"));
  Input.LoadBindingOverridesFromJson(saved);
  EXPECT_THAT(Tap(SDL_SCANCODE_LSHIFT), ElementsAre("Reroll"));

  std::vector<std::string> warnings;
  const Connection listening = Log::Listen([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
  // The byte 0xff cannot occur in UTF-8, and the text also breaks off early, so the warning has to
  // quote something that is no valid text.
  Input.LoadBindingOverridesFromJson("{\"\xff\x1b[2J\": 1");
  ASSERT_THAT(warnings, testing::SizeIs(1));
  EXPECT_THAT(warnings[0], testing::HasSubstr("\\xff")) << "A damaged file's bytes are quoted escaped";
}

TEST_F(InputSystemTest, ControlsDescribeThemselvesForPrompts) {
  EXPECT_FALSE(Input.FindControl("<Gamepad>/leftShoulder"));
  EXPECT_FALSE(Input.FindControl("<Keyboard>/nonsense"));
  // The gamepad's controls can be found only after its first event, as the first check above
  // shows.
  Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(Input.FindControl("<Gamepad>/leftShoulder")->ReadableName(), "Left Shoulder");
  EXPECT_EQ(Input.FindControl("<Keyboard>/escape")->DisplayName(), "Esc");
  EXPECT_TRUE(Input.FindControl("<Gamepad>/dpad/up")->Matches("<Gamepad>/dpad"));
  // A path matches its parent by whole parts, not by its first letters: dpad/up lies under dpad,
  // but rightStickPress is not part of rightStick.
  EXPECT_FALSE(Input.FindControl("<Gamepad>/rightStickPress")->Matches("<Gamepad>/rightStick"));
  EXPECT_EQ(Input.Action("Click").Bindings()[1].Groups, "Gamepad");
}

}  // namespace
}  // namespace Trovane
