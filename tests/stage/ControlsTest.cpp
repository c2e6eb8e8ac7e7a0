/*
 * Drives a slider, a toggle, a scroll view and a text field through simulated input and checks
 * what they report. Events pass through the stage, so hit testing and keyboard focus take part.
 * Layout changes show after a step, so the scroll view's bounds are read after one.
 */
#include <gmock/gmock.h>

#include "stage/Controls.h"
#include "stage/ScrollView.h"
#include "stage/TextInput.h"
#include "support/StageFixture.h"

namespace Trovane {
namespace {

using testing::ElementsAre;

class ControlsTest : public StageFixture {
 protected:
  void Type(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    Send(event);
  }

  void Tap(SDL_Scancode key) { Send(InputEvents::Key(key, true)); }
};

TEST_F(ControlsTest, ASliderFollowsAPressWhereverItGoes) {
  std::vector<float> values;
  auto& slider = scene.Add<Slider>(0, 0, 10, 1);
  scene.Listen(slider.Changed, [&](float value) { values.push_back(value); });
  Press({3, 0});
  MoveMouse({500, 300});
  Release({500, 300});
  MoveMouse({0, 0});
  // At 0.4 of a 1280 wide canvas the finger lands at x = -128. The move just before it came after
  // the release and adds no value.
  Send(InputEvents::Finger(SDL_FINGERDOWN, {0.4f, 0.5f}));
  EXPECT_THAT(values, ElementsAre(5, 10, 0));
}

TEST_F(ControlsTest, AToggleNeedsAWholeClickThatNothingCovers) {
  const auto& toggle = scene.Add<Toggle>();
  Press({0, 0});
  Release({200, 0});
  EXPECT_FALSE(toggle.IsOn());
  Click({0, 0});
  EXPECT_TRUE(toggle.IsOn());
  // The new scene lies above the toggle and takes the click.
  stage.Load().Hittable();
  Click({0, 0});
  EXPECT_TRUE(toggle.IsOn());
}

TEST_F(ControlsTest, AScrollViewIsDraggedWheeledAndKeptInBounds) {
  auto& view = scene.Add<ScrollView>().Sized({200, 200});
  auto& list = view.Content().Add<ColumnLayout>();
  for (int i = 0; i < 10; ++i) list.Add<Node>().Sized({200, 100}).Hittable();
  stage.Step();
  EXPECT_EQ(list.WorldRect().Max.y, 100);

  Press({0, -50});
  MoveMouse({0, 50});
  Advance(0.5);
  Release({0, 50});
  EXPECT_EQ(list.WorldRect().Max.y, 200);
  EXPECT_TRUE(view.WasDragged());

  // Child 5 ends 600 below the list's top, so an offset of 400 brings its bottom to the view's
  // edge at -100.
  view.Reveal(*list.Children()[5], 0);
  Advance(1);
  EXPECT_EQ(list.Children()[5]->WorldRect().Min.y, -100);

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -100;
  Send(wheel);
  Advance(1);
  // Ten rows of 100 less the view's 200 leave 800 to scroll.
  EXPECT_EQ(view.Offset(), 800);
  list.DestroyChildren();
  stage.Step();
  EXPECT_EQ(view.Offset(), 0);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWhileItHasTheKeyboard) {
  std::string submitted;
  auto& field = scene.Add<TextInput>();
  field.MaxLength = 6;
  scene.Listen(field.Submitted, [&](const std::string& text) { submitted = text; });
  Type("ignored");
  Click({0, 0});
  Type("a骰子");
  Tap(SDL_SCANCODE_LEFT);
  Tap(SDL_SCANCODE_BACKSPACE);
  // Two characters are left, so four of these six fit. The limit counts characters, not bytes.
  Type("<b>xyz");
  Tap(SDL_SCANCODE_RETURN);
  EXPECT_EQ(submitted, "a<b>x子");

  Click({-195, 0});
  Tap(SDL_SCANCODE_DELETE);
  Click({0, 200});
  Tap(SDL_SCANCODE_DELETE);
  EXPECT_EQ(field.Text(), "<b>x子");
}

}  // namespace
}  // namespace Trovane
