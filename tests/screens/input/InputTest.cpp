/*
 * Plays a small table scene of one button and one die with mouse, keys, pad and finger, and checks
 * what each gesture does. The button counts its presses and the die notes in words what was done
 * to it, so a test compares a number or a string. The scene's hub passes the secondary action to
 * the hovered die and lets tooltips be dismissed. The gesture tests turn on small distances, so
 * the sizes and places set here belong to their numbers.
 */
#include <memory>
#include <string>

#include "harness/InputEvents.h"
#include "harness/Player.h"
#include "screens/input/Button.h"
#include "screens/input/Cursors.h"
#include "screens/input/DeviceManager.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

constexpr Vec2 ButtonPlace{-300, 0};
constexpr Vec2 TooltipPlace{-300, 200};
constexpr Vec2 DiePlace{300, 0};

/// Notes what is done to it. It is a six, and cannot go up.
struct NotingDie : AViewItem, IClickable, IBudgeable {
  void OnHoverExit() override {
    AViewItem::OnHoverExit();
    ++HoverExits;
  }
  // Words are appended, so an action done twice, or along with another, shows as a longer string.
  void OnClick() override { Notes += "click"; }
  void OnMoreInfo() override { Notes += "freeze"; }
  bool CanPreviewBudge(int direction) const override { return direction < 0; }
  void SetBudgePreview(int /*direction*/) override {}
  void Budge(int direction) override { Notes += direction > 0 ? "up" : "down"; }

  std::string Notes;
  int HoverExits = 0;
};

struct DismissingHub : InputHandler {
  using InputHandler::InputHandler;
  bool IsTooltipDismissable() const override { return true; }
  /// As a scene with dice does: the hovered die takes the secondary action.
  bool OnMoreInfo() override {
    // The cast passes over hovered items that have no secondary action. The first that has one
    // takes it, and the result tells whether there was such an item.
    for (AViewItem* item : CurrentHoveredViewItems()) {
      if (auto* target = dynamic_cast<IMoreInfoable*>(item)) {
        target->OnMoreInfo();
        return true;
      }
    }
    return false;
  }
};

struct TableScene : SceneController {
  // The body runs after the members below are built, so Knob already exists when it becomes the
  // start item.
  TableScene() {
    UseHub(Add<DismissingHub>(*this, std::make_unique<KeyInputController>()));
    ViewItemsToStartAt = {Knob};
  }

  int Presses = 0;
  ButtonView& Knob = Add<ButtonView>(Vec2{40, 40}, [this] { ++Presses; }).At(ButtonPlace);
  NotingDie& Die = Add<NotingDie>().Sized({80, 80}).At(DiePlace);
};

class InputTest : public PlayFixture {
 protected:
  InputTest() : PlayFixture({.Scenes = {{SceneName::MainMenuScene, SceneOf<TableScene>()}}}) {}

  TableScene& Table = Open<TableScene>(SceneName::MainMenuScene);
  Player User{*this};
};

TEST_F(InputTest, TheDeviceLastUsedInEarnestIsTheCurrentOne) {
  const auto current = [] { return DeviceManager::CurrentDevice().Kind(); };
  EXPECT_EQ(current(), DeviceKind::Mouse);
  User.Press(SDL_SCANCODE_ESCAPE);
  User.Send(InputEvents::PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.3F));
  EXPECT_EQ(current(), DeviceKind::Mouse);

  User.Press(SDL_SCANCODE_UP);
  EXPECT_EQ(current(), DeviceKind::Keyboard);
  EXPECT_EQ(Table.Hub().Focus(), &Table.Knob);
  // Keys and pad share one focus, so this step goes on from the knob instead of starting anew.
  User.Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(current(), DeviceKind::Gamepad);
  EXPECT_EQ(Table.Hub().Focus(), &Table.Die);
  User.Touch({0, 0}, {0, 0});
  EXPECT_EQ(current(), DeviceKind::Touchscreen);
  EXPECT_EQ(Table.Hub().Focus(), nullptr);
  User.Click({0, 0});
  EXPECT_EQ(current(), DeviceKind::Mouse);
}

// That a change of family clears the focus, the test above shows with a touch after the gamepad.
TEST_F(InputTest, AHoverOutlivesAChangeOfDeviceWithinItsFamily) {
  User.PointAt(Table.Die);
  ASSERT_EQ(Table.Hub().Focus(), &Table.Die);
  // A finger that comes down on the hovered die: the hover is the mouse's and stays through the change.
  User.Send(InputEvents::Finger(SDL_FINGERDOWN, {0.5F + DiePlace.x / CanvasSize.x, 0.5F}));
  EXPECT_EQ(DeviceManager::CurrentDevice().Kind(), DeviceKind::Touchscreen);
  // Counting exits also catches a hover that ended and began again, which a look at the focus
  // alone would miss.
  EXPECT_EQ(Table.Die.HoverExits, 0);
  User.Send(InputEvents::Finger(SDL_FINGERUP, {0.5F + DiePlace.x / CanvasSize.x, 0.5F}));
  EXPECT_EQ(Table.Die.Notes, "click");
}

TEST_F(InputTest, AFingerHeldOnADieItDidNotStartOnLeavesItAlone) {
  // Down just beside the die, onto it within a hold's slack, and held there until the hold counts as a right click.
  const auto at = [](float x) { return glm::vec2{0.5F + x / CanvasSize.x, 0.5F}; };
  // The die spans 260 to 340. The finger lands at 250, 10 short of it, and then slides 18 to 268,
  // which is inside.
  User.Send(InputEvents::Finger(SDL_FINGERDOWN, at(DiePlace.x - 50)));
  User.Send(InputEvents::Finger(SDL_FINGERMOTION, at(DiePlace.x - 32)));
  Advance(0.6);
  ASSERT_EQ(Table.Hub().Focus(), &Table.Die);
  User.Send(InputEvents::Finger(SDL_FINGERUP, at(DiePlace.x - 32)));
  Advance(0.1);
  EXPECT_EQ(Table.Die.Notes, "") << "A die is frozen by the finger that holds it from the start";
}

TEST_F(InputTest, ThePointerIsAHandOnlyOverWhatCanBeClicked) {
  User.PointAt(Table.Knob);
  EXPECT_EQ(Find<CursorManager>().Current(), CursorType::Clicker);
  User.Send(InputEvents::MouseMove({5, 5}));
  EXPECT_EQ(Find<CursorManager>().Current(), CursorType::Normal);
}

TEST_F(InputTest, AFingerTapsHoldsOrDragsADie) {
  // A slip of 5 still counts as staying put: brief, it is a click, and long, a freeze. Moving 60
  // down and 30 aside lowers the die, but 45 down is too short, 60 up is refused by
  // CanPreviewBudge, and 20 sideways is too far for a click.
  const struct {
    Vec2 Drag;
    double Seconds;
    const char* Outcome;
  } gestures[] = {{{5, 0}, 0.1, "click"}, {{5, 0}, 1, "freeze"}, {{30, -60}, 0.6, "down"}, {{50, -60}, 0.1, ""},
                  {{0, -45}, 0.6, ""},    {{0, 60}, 0.1, ""},    {{20, 0}, 0.1, ""}};
  for (const auto& [drag, seconds, outcome] : gestures) {
    Table.Die.Notes.clear();
    User.Touch(DiePlace, DiePlace + drag, seconds);
    EXPECT_EQ(Table.Die.Notes, outcome) << drag.x << ", " << drag.y << " for " << seconds;
  }
}

TEST_F(InputTest, AButtonForgivesAQuickSlipButNotASlowOrALongOne) {
  // The knob reaches 20 from its centre. A slip of 30, which ends 10 outside, counts after 0.05
  // seconds but not after 0.25; 38 is too far even when quick, and half a second is too long even
  // without a slip.
  const struct {
    float Slip;
    double Seconds;
    int Presses;
  } touches[] = {{20, 0.25, 1}, {0, 0.5, 0}, {30, 0.05, 1}, {30, 0.25, 0}, {38, 0.05, 0}};
  for (const auto& [slip, seconds, presses] : touches) {
    Table.Presses = 0;
    User.Touch(ButtonPlace, ButtonPlace + Vec2{slip, 0}, seconds);
    EXPECT_EQ(Table.Presses, presses) << slip << " for " << seconds;
  }
}

TEST_F(InputTest, ATouchPutsATooltipAwayAndTheNextOnlyBringsItBack) {
  Table.Die.Tooltip = [this](AViewItem& die) { Table.SetTooltip(Table.Add().Sized({200, 100}).At(TooltipPlace), die); };
  User.Touch(DiePlace, DiePlace);
  User.Touch(TooltipPlace, TooltipPlace);
  EXPECT_EQ(Table.CurrentlyShowingTooltip(), nullptr);
  User.Touch(DiePlace, DiePlace);
  EXPECT_NE(Table.CurrentlyShowingTooltip(), nullptr);
  // Only the first touch clicked. The third brought the tooltip back without acting on the die, or
  // the note would read "clickclick".
  EXPECT_EQ(Table.Die.Notes, "click");
}

}  // namespace
}  // namespace Trovane
