/*
 * Checks how the device in use is chosen and what follows from it: the faces of key prompts, the
 * pointer's shape, outlines and the cursor that marks the focus. Each test sends input through the
 * fixture's player and reads the result from the nodes or from DeviceManager. The prompt tests
 * take a step before they read the faces, so that a changed device, binding or setting can reach
 * the prompts.
 */
#include <string>

#include "rules/core/DataManager.h"
#include "screens/input/Cursors.h"
#include "screens/input/DeviceManager.h"
#include "screens/input/KeyPrompt.h"
#include "stage/Image.h"
#include "support/InputFixture.h"

namespace Trovane {
namespace {

class DevicesTest : public InputFixture {
 protected:
  static DeviceKind Device() { return DeviceManager::CurrentDevice().Kind(); }

  static std::string FaceOf(KeyPrompt& prompt) {
    // Keys and pad buttons show as a label, and mouse and touch gestures as a picture, so both are
    // tried; an empty string means that the prompt shows neither.
    if (const auto* label = prompt.Find<Label>()) return label->Text();
    const auto* image = prompt.Find<Image>();
    return image != nullptr ? image->PictureName() : "";
  }
};

TEST_F(DevicesTest, OnlyWhatTheGameActsOnSwitchesTheDevice) {
  EXPECT_EQ(Device(), DeviceKind::Mouse);
  for (const auto key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_TAB, SDL_SCANCODE_X}) player.Press(key);
  for (const float tilt : {0.8F, 0.0F}) player.Send(InputEvents::PadAxis(SDL_CONTROLLER_AXIS_LEFTX, tilt));
  EXPECT_EQ(Device(), DeviceKind::Mouse);
  player.Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(Device(), DeviceKind::Gamepad);
  Tap({0, 0});
  EXPECT_EQ(Device(), DeviceKind::Touchscreen);
  MoveMouse({0, 0});
  MoveMouse({30, 0});
  EXPECT_EQ(Device(), DeviceKind::Mouse);
  player.Press(SDL_SCANCODE_R);
  // One unit of mouse travel is too little to take over from the keyboard, where the 30 above were
  // enough to take over from touch.
  MoveMouse({31, 0});
  EXPECT_EQ(Device(), DeviceKind::Keyboard);
}

TEST_F(DevicesTest, PromptsFollowTheDeviceTheBindingAndTheSetting) {
  auto& key = scene.Add<KeyPrompt>("Reroll");
  auto& always = scene.Add<KeyPrompt>("Reroll", true);
  const auto faces = [&] {
    Step();
    return Notes{FaceOf(key), FaceOf(always)};
  };
  EXPECT_EQ(faces(), (Notes{"", "R"}));
  Tap({0, 0});
  EXPECT_EQ(faces(), (Notes{"", "R"}));
  player.Press(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_EQ(faces(), (Notes{"Y", "Y"}));

  player.Press(SDL_SCANCODE_R);
  // The override swaps R for X while the keyboard stays the current device, so the prompts must
  // notice a new binding without a change of device.
  GetStage().Input().Action("Reroll").ApplyBindingOverride(0, "<Keyboard>/x");
  EXPECT_EQ(faces(), (Notes{"X", "X"}));
  DataManager::SettingsData().KeyPromptsEnabled = false;
  EXPECT_EQ(faces(), (Notes{"", "X"}));
}

TEST_F(DevicesTest, APromptShowsUnderTheDevicesThatItIsFor) {
  auto& key = scene.Add<KeyPrompt>("Reroll");
  auto& always = scene.Add<KeyPrompt>("Reroll", true);
  auto& padOnly = scene.Add<KeyPrompt>("Reroll");
  padOnly.HideWhenUsingKeyboardOrInKBM = true;
  auto& rightClick = scene.Add<KeyPrompt>("MouseRightClick");
  rightClick.IsMousePrompt = true;
  auto& leftClick = scene.Add<KeyPrompt>("MouseLeftClick");
  // The second flag is what keeps this prompt in the last check, where the setting is off and the
  // right click prompt is gone.
  leftClick.IsMousePrompt = leftClick.ShowWhenPromptsDisabled = true;
  auto& neverMouse = scene.Add<KeyPrompt>("MouseLeftClick");
  neverMouse.IsMousePrompt = neverMouse.HideWhenUsingMouse = true;
  const auto faces = [&] {
    Step();
    Notes faces;
    for (KeyPrompt* prompt : {&key, &always, &padOnly, &rightClick, &leftClick, &neverMouse}) {
      faces.push_back(FaceOf(*prompt));
    }
    return faces;
  };

  EXPECT_EQ(faces(), (Notes{"", "R", "", "prompts/MouseRight", "prompts/MouseLeft", ""}));
  // A finger holds where the mouse clicks with its right button.
  Tap({0, 0});
  EXPECT_EQ(faces(), (Notes{"", "R", "", "prompts/Hold", "prompts/Tap", ""}));
  player.Press(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_EQ(faces(), (Notes{"Y", "Y", "Y", "", "", ""}));
  player.Press(SDL_SCANCODE_R);
  EXPECT_EQ(faces(), (Notes{"R", "R", "", "", "", ""}));

  DataManager::SettingsData().KeyPromptsEnabled = false;
  MoveMouse({0, 0});
  MoveMouse({30, 0});
  EXPECT_EQ(faces(), (Notes{"", "R", "", "", "prompts/MouseLeft", ""}));
}

TEST_F(DevicesTest, ThePointerIsAHandOnlyOverWhatCanBeClicked) {
  player.PointAt(AddButton("a", {0, 0}));
  EXPECT_EQ(Find<CursorManager>().Current(), CursorType::Clicker);
  MoveMouse({300, 0});
  EXPECT_EQ(Find<CursorManager>().Current(), CursorType::Normal);
}

TEST_F(DevicesTest, AButtonIsOutlinedWhileItIsHoveredOrFocused) {
  auto& button = AddButton("a", {0, 0});
  const auto isOutlined = [&] { return button.OutlineImage->IsActiveInHierarchy(); };
  EXPECT_FALSE(isOutlined());
  player.PointAt(button);
  EXPECT_TRUE(isOutlined());
  MoveMouse({300, 0});
  EXPECT_FALSE(isOutlined());
  // With the mouse away, the arrow key gives the focus to the only button, and that must outline
  // it just as hovering did.
  player.Press(SDL_SCANCODE_DOWN);
  EXPECT_EQ(FocusName(), "a");
  EXPECT_TRUE(isOutlined());
}

TEST_F(DevicesTest, KeysTradeThePointerForTheFocusCursor) {
  // At 100 by 60 around 200, 100 it spans 150 to 250 across and 70 to 130 up, so the cursor is
  // expected at 240, 76.
  auto& button = AddButton("a", {200, 100});
  // The arrow is only the picture; its parent carries the place and the scale that are checked
  // below.
  const Image& arrow = *Find<CursorManager>().Find<Image>();
  player.Press(SDL_SCANCODE_DOWN);
  EXPECT_FALSE(GetStage().GetWindow().IsCursorVisible());
  EXPECT_TRUE(arrow.IsActiveInHierarchy());
  EXPECT_TRUE(arrow.WorldRect().Overlaps(button.WorldRect()));
  // Nine tenths across the 100 by 60 button and a tenth up.
  EXPECT_EQ(arrow.Parent()->WorldPosition(), Vec2(150 + 90, 70 + 6));

  // A button can give the cursor a node of its own to stand at, and a scale; both show after the
  // next step.
  button.CursorPosition = scene.Add().At({-300, 0});
  button.CursorScaleMult = 1.5F;
  Step();
  EXPECT_EQ(arrow.Parent()->WorldPosition(), Vec2(-300, 0));
  EXPECT_EQ(arrow.Parent()->Scale, Vec2(1.5F));

  player.Click({0, 0});
  EXPECT_TRUE(GetStage().GetWindow().IsCursorVisible());
  EXPECT_FALSE(arrow.IsActiveInHierarchy());
}

}  // namespace
}  // namespace Trovane
