/*
 * Plays finger touches and mouse clicks on a stage and checks what the touched items report. Items
 * append words to the scene's shared notes, and each look at the notes takes them, so the next
 * step starts from an empty list. Whole gestures come from tables of start, offset and duration; a
 * drag that must be seen midway is sent as single finger events. In the tooltip and confirm group
 * tests a tap's effect depends on the taps before it, so their order matters.
 */
#include <string_view>

#include "screens/input/MobileTapConfirmGroup.h"
#include "support/InputFixture.h"

namespace Trovane {
namespace {

class TouchTest : public InputFixture {
 protected:
  // Expected is the complete list of notes, so an empty one asserts that nothing reacted.
  struct Gesture {
    std::string_view What;
    Vec2 From;
    Vec2 Offset;
    double Seconds;
    Notes Expected;
  };

  struct Card : AViewItem, IClickable, IMoreInfoable {
    explicit Card(Notes& notes) : Pressed(notes) { Sized({100, 100}); }
    void OnClick() override { Pressed.emplace_back("click"); }
    void OnMoreInfo() override { Pressed.emplace_back("freeze"); }

    Notes& Pressed;
  };

  /// It shows a one, so it cannot go down.
  struct Die : AViewItem, IClickable, IBudgeable {
    explicit Die(Notes& notes) : Pressed(notes) { Sized({100, 100}); }
    void OnClick() override { Pressed.emplace_back("click"); }
    void OnMoreInfo() override { Pressed.emplace_back("freeze"); }
    bool CanPreviewBudge(int direction) const override { return direction > 0; }
    void SetBudgePreview(int direction) override { Preview = direction; }
    void Budge(int direction) override { Pressed.emplace_back(direction > 0 ? "up" : "down"); }

    Notes& Pressed;
    int Preview = 0;
  };

  void Check(std::initializer_list<Gesture> gestures) {
    for (const auto& [what, from, offset, seconds, expected] : gestures) {
      player.Touch(from, from + offset, seconds);
      EXPECT_EQ(TakePressed(), expected) << what;
    }
  }

  // SDL gives a finger's place as a fraction of the window, hence the division.
  void Finger(SDL_EventType type, Vec2 point) {
    player.Send(InputEvents::Finger(type, GetStage().CanvasToWindow(point) / CanvasSize));
  }
};

TEST_F(TouchTest, AButtonTakesTapsAndShortSlips) {
  AddButton("a", {0, 0});
  AddButton("neighbour", {-108, 0});
  // In 0.27 seconds a finger may move 20 but not 30, while a slip of 0.1 seconds may move 35 if it
  // ends close by: x = 60 counts and 63 does not. Ending at -60 is just as far out, but the
  // neighbour lies there and neither button is pressed.
  Check({{"tap", {0, 0}, {20, 0}, 0.27, {"a"}},
         {"too far", {0, 0}, {30, 0}, 0.27, {}},
         {"too long", {0, 0}, {0, 0}, 0.38, {}},
         {"slip to just outside", {25, 0}, {35, 0}, 0.1, {"a"}},
         {"slip further out", {28, 0}, {35, 0}, 0.1, {}},
         {"slip onto another button", {-25, 0}, {-35, 0}, 0.1, {}}});
}

TEST_F(TouchTest, ADieIsTappedHeldOrDragged) {
  const Die& die = scene.Add<Die>(scene.Pressed);
  // A drag must be steep: 60 up with 30 sideways budges, but with 50 sideways it does nothing, not
  // even click.
  Check({{"tap", {0, 0}, {5, 0}, 0.1, {"click"}},
         {"hold", {0, 0}, {10, 0}, 1, {"freeze"}},
         {"restless hold", {0, 0}, {20, 0}, 1, {}},
         {"drag up", {0, 0}, {30, 60}, 0.1, {"up"}},
         {"drag aslant", {0, 0}, {50, 60}, 0.1, {}},
         {"drag where it cannot go", {0, 0}, {0, -60}, 0.1, {}}});

  // The preview follows the finger back: shown at 60, withdrawn at 40, and lifting there neither
  // budges nor clicks.
  Finger(SDL_FINGERDOWN, {0, 0});
  Finger(SDL_FINGERMOTION, {0, 60});
  EXPECT_EQ(die.Preview, 1);
  Finger(SDL_FINGERMOTION, {0, 40});
  EXPECT_EQ(die.Preview, 0);
  Finger(SDL_FINGERUP, {0, 40});
  EXPECT_EQ(TakePressed(), Notes{});
}

TEST_F(TouchTest, AHoldIsARightClickThatNeverCancels) {
  scene.Add<Card>(scene.Pressed);
  Check({{"on a card", {0, 0}, {0, 0}, 0.45, {"freeze"}}, {"on nothing", {300, 0}, {0, 0}, 0.45, {}}});
  player.Click({0, 0}, SDL_BUTTON_RIGHT);
  player.Click({300, 0}, SDL_BUTTON_RIGHT);
  EXPECT_EQ(TakePressed(), (Notes{"freeze", "right click"}));
}

TEST_F(TouchTest, TouchesThatCloseOrReopenATooltipDoNotClick) {
  GiveTooltip(scene.Add<Card>(scene.Pressed));
  AddButton("under the tooltip", {0, 200});
  Tap({0, 0});
  ASSERT_EQ(TakePressed(), Notes{"click"});

  // This tap only closes the tooltip; the button beneath hears nothing. The next two taps on the
  // card reopen and close it, also without a click.
  Tap({0, 200});
  EXPECT_EQ(scene.CurrentlyShowingTooltip(), nullptr);
  Tap({0, 0});
  EXPECT_NE(scene.CurrentlyShowingTooltip(), nullptr);
  Tap({0, 0});
  EXPECT_EQ(scene.CurrentlyShowingTooltip(), nullptr);
  EXPECT_EQ(TakePressed(), Notes{});

  Tap({0, 0});
  EXPECT_EQ(TakePressed(), Notes{"click"});
}

TEST_F(TouchTest, PuttingATooltipAwayCostsTheNextCardOnThatPanelNoTap) {
  scene.Add<BlockerViewItem>().Stretched();
  GiveTooltip(scene.Add<Card>(scene.Pressed));
  GiveTooltip(AddButton("next", {200, 0}));
  // The middle tap lands on the blocker and puts the tooltip away, so the third presses the next
  // card at once.
  for (const Vec2 point : {Vec2{0, 0}, Vec2{0, 200}, Vec2{200, 0}}) Tap(point);
  EXPECT_EQ(TakePressed(), (Notes{"click", "next"}));
}

TEST_F(TouchTest, AFingerSelectsFirstAndAMouseBuysAtOnce) {
  auto& group = scene.Add<MobileTapConfirmGroup>();
  auto& left = AddButton(group, "left", {-200, 0});
  auto& right = AddButton(group, "right", {200, 0});
  for (Button* card : {&left, &right}) {
    group.AddEntry(*card, card->Mover());
    GiveTooltip(*card);
  }
  // Selecting lifts a card by 20 and lowers the one selected before; a second tap on the same card
  // presses it.
  Tap({-200, 0});
  Tap({200, 0});
  EXPECT_EQ(TakePressed(), Notes{});
  EXPECT_NEAR(left.Mover().Position.y, 0, 0.1F);
  EXPECT_NEAR(right.Mover().Position.y, 20, 0.1F);
  Tap({200, 0});
  EXPECT_EQ(TakePressed(), Notes{"right"});
  EXPECT_NEAR(right.Mover().Position.y, 0, 0.1F);

  // The confirming tap let the card go, so this one selects it anew, and deactivating the group
  // must drop that selection.
  Tap({200, 0});
  group.SetActive(false);
  EXPECT_FALSE(group.IsSelected(right));
  group.SetActive(true);
  player.Click({-200, 0});
  EXPECT_EQ(TakePressed(), Notes{"left"});
}

TEST_F(TouchTest, ACardThatOnlyInformsKeepsItsTooltip) {
  auto& card = scene.Add<MobileTapConfirmGroup>().Add<ButtonView>(Vec2{100, 100});
  GiveTooltip(card);
  Tap({0, 0});
  EXPECT_EQ(scene.TooltipOwner(), &card);
  EXPECT_TRUE(card.IsPressing()) << "it answers the tap like any button";
}

}  // namespace
}  // namespace Trovane
