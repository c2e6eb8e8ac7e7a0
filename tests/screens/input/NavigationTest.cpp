/*
 * Checks where the focus goes when a direction is pressed or held. Links, regions and grids are
 * tested by asking an item directly for its neighbour; lists, dialogue boxes, repeats and chords
 * by sending keys and reading the focused name. A step takes the link for its direction if that
 * can be used, and otherwise the nearest fitting item. With nothing focused, the first direction
 * key only focuses a start item, so several tests press one before the steps that count.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "screens/input/AutoScroll.h"
#include "screens/input/Dialog.h"
#include "screens/input/GridLayoutUtils.h"
#include "screens/input/ViewItemGroup.h"
#include "stage/Layout.h"
#include "stage/ScrollView.h"
#include "support/InputFixture.h"

namespace Trovane {
namespace {

constexpr Coord Left{-1, 0};
constexpr Coord Right{1, 0};
constexpr Coord Up{0, 1};
constexpr Coord Down{0, -1};

class NavigationTest : public InputFixture {
 protected:
  /// A column of buttons named "0", "1" and so on, of which the first three fit.
  ScrollView& AddList(int count) {
    auto& list = scene.Add<ScrollView>().Sized({200, 200});
    // Three buttons 60 high and two gaps of 10 come to 200, just the height of the list.
    auto& column = list.Content().Add<ColumnLayout>(10);
    for (int index = 0; index < count; ++index) AddButton(column, std::to_string(index), {0, 0});
    return list;
  }
};

TEST_F(NavigationTest, AStepTriesTheLinkThenTheNearest) {
  auto& from = AddButton("from", {0, 0});
  auto& link = AddButton("link", {-300, 200});
  auto& inLine = AddButton("in line", {400, 0});
  AddButton("hidden", {130, 0}).Hidden();
  // At 250 away this is nearer than the 400 of the one in line, but it lies too far off the
  // direction and must lose.
  AddButton("closer but astray", {150, 200});
  from.RightNav = link;
  EXPECT_EQ(from.TryGetNavItem(Right), &link);
  EXPECT_EQ(from.TryGetNavItem({1, 1}), nullptr);

  link.Scale.x = 0;
  EXPECT_EQ(from.TryGetNavItem(Right), &inLine);
  // The scale is put back first, so that passing over the link below is due to its destruction and
  // not to its having no width.
  link.Scale.x = 1;
  link.Destroy();
  EXPECT_EQ(from.TryGetNavItem(Right), &inLine);
}

TEST_F(NavigationTest, ALinkToARegionEndsWhereTheRegionSays) {
  struct Region : DynamicViewItemGroup {
    AViewItem* LeftEdge = nullptr;
    // Only a step to the right has an entry. For a step up the null answer makes the search fall
    // back to the nearest item, "above".
    AViewItem* GetEntry(const AViewItem&, Coord step) const override { return step == Right ? LeftEdge : nullptr; }
  };
  auto& from = AddButton("from", {0, 0});
  auto& above = AddButton("above", {0, 100});
  auto& region = scene.Add<Region>();
  region.LeftEdge = &AddButton("edge", {-300, -200});
  from.RightNav = from.UpNav = region;
  EXPECT_EQ(from.TryGetNavItem(Right), region.LeftEdge);
  EXPECT_EQ(from.TryGetNavItem(Up), &above);
}

TEST_F(NavigationTest, GridLinksFollowReadingOrder) {
  std::vector<AViewItem*> items;
  items.reserve(5);
  for (int index = 0; index < 5; ++index) items.push_back(&AddButton("", {0, 0}));
  // Three across gives the rows 0 1 2 and 3 4. Item 2 has nothing straight below it, so its link
  // goes to 4, the last of the short row, while 4 links up to 1 in its own column.
  GridLayoutUtils::CreateNavigationLinksWithinGrid(items, 3);
  EXPECT_FALSE(items[2]->RightNav);
  EXPECT_EQ(items[2]->DownNav, items[4]);
  EXPECT_EQ(items[4]->UpNav, items[1]);

  GridLayoutUtils::LinkRow(items);
  GridLayoutUtils::LinkColumn(items);
  EXPECT_EQ(items[2]->TryGetNavItem(Left), items[1]);
  EXPECT_EQ(items[2]->TryGetNavItem(Right), items[3]);
  EXPECT_EQ(items[2]->TryGetNavItem(Down), items[3]);
}

TEST_F(NavigationTest, KeysWalkAListToItsEndBeforeLeavingIt) {
  ScrollView& list = AddList(9);
  // Buttons 3 to 8 are out of view below the list's edge at -100, where "back" lies too, yet the
  // keys must pass through them first.
  AddButton("back", {0, -150});
  player.Press(SDL_SCANCODE_DOWN);
  for (int index = 0; index < 9; ++index) {
    ASSERT_EQ(FocusName(), std::to_string(index));
    player.Press(SDL_SCANCODE_DOWN);
  }
  EXPECT_EQ(FocusName(), "back");
  Advance(1);
  EXPECT_EQ(list.Offset(), 0) << "Only a list that is told to follows the focus";

  list.Add<AutoScroll>(3);
  player.Press(SDL_SCANCODE_UP);
  // Where the step up lands in the list is left open, so this walks on to "8"; the bound keeps a
  // lost focus from looping for ever.
  for (int step = 0; step < 9 && FocusName() != "8"; ++step) player.Press(SDL_SCANCODE_DOWN);
  ASSERT_EQ(FocusName(), "8");
  Advance(1);
  EXPECT_EQ(list.Offset(), list.MaxOffset());
  for (int index = 8; index > 0; --index) player.Press(SDL_SCANCODE_UP);
  ASSERT_EQ(FocusName(), "0");
  Advance(1);
  EXPECT_EQ(list.Offset(), 0);

  // A pointer moves no list.
  list.ScrollTo(list.MaxOffset(), true);
  player.PointAt(*list.FindAll<AViewItem>()[4]);
  Advance(1);
  EXPECT_EQ(list.Offset(), list.MaxOffset());
}

TEST_F(NavigationTest, ADialogueBoxTakesTheFocusAndKeepsIt) {
  AddList(9);
  auto& behind = AddButton("behind", {-300, 0});
  scene.ViewItemsToStartAt = {behind};
  player.Press(SDL_SCANCODE_LEFT);
  ASSERT_EQ(FocusName(), "behind");

  Node& dialog = scene.Add();
  AddDimmer(dialog);
  auto& ok = AddButton(dialog, "ok", {300, 0});
  // This link leads to an item behind the dimmer, so Down must not follow it while the dialogue
  // box is up.
  ok.DownNav = scene.Find<ScrollView>()->FindAll<AViewItem>().back();
  scene.ViewItemsToStartAt.emplace_back(ok);
  Step();
  for (const auto key : {SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN, SDL_SCANCODE_SPACE}) player.Press(key);
  EXPECT_EQ(TakePressed(), Notes{"ok"});

  dialog.Destroy();
  Advance(0.1);
  EXPECT_EQ(FocusName(), "behind");
}

TEST_F(NavigationTest, AHeldDirectionRepeatsInRealTime) {
  AddList(9);
  player.Press(SDL_SCANCODE_DOWN);
  GetStage().Clock().SetTimeScale(0.1F);
  player.Send(InputEvents::Key(SDL_SCANCODE_DOWN, true));
  // Time is slowed to a tenth, so repeats in game time would come far later. The first comes
  // between 0.25 and 0.35 seconds of holding, and two more follow by 0.62.
  Advance(0.25);
  EXPECT_EQ(FocusName(), "1");
  EXPECT_FALSE(scene.Hub().IsHoldingDirection());
  Advance(0.1);
  EXPECT_EQ(FocusName(), "2");
  EXPECT_TRUE(scene.Hub().IsHoldingDirection());
  Advance(0.27);
  EXPECT_EQ(FocusName(), "4");
  player.Send(InputEvents::Key(SDL_SCANCODE_DOWN, false));
  Advance(1);
  EXPECT_EQ(FocusName(), "4");
}

TEST_F(NavigationTest, AHoldThatTurnsAndTurnsBackStepsOnlyOnTheTurn) {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      auto& button = AddButton(fmt::format("{}{}", row, column), {200.0F * column - 200, 200 - 200.0F * row});
      if (row + column == 0) scene.ViewItemsToStartAt = {button};
    }
  }
  player.Press(SDL_SCANCODE_DOWN);
  ASSERT_EQ(FocusName(), "00");

  player.Send(InputEvents::Key(SDL_SCANCODE_DOWN, true));
  EXPECT_EQ(FocusName(), "10");
  player.Send(InputEvents::Key(SDL_SCANCODE_RIGHT, true));
  player.Send(InputEvents::Key(SDL_SCANCODE_DOWN, false));
  EXPECT_EQ(FocusName(), "11");
  // Down is pressed again before Right is let go, so a direction is held throughout and this stays
  // one hold; the next step has to wait for the repeat.
  player.Send(InputEvents::Key(SDL_SCANCODE_DOWN, true));
  player.Send(InputEvents::Key(SDL_SCANCODE_RIGHT, false));
  EXPECT_EQ(FocusName(), "11") << "The direction that the hold began with stepped again";
  Advance(0.3);
  EXPECT_EQ(FocusName(), "21");
}

TEST_F(NavigationTest, AChordOfArrowsWaitsAndAStickMovesOnce) {
  scene.ViewItemsToStartAt = {AddButton("start", {0, 0})};
  AddButton("up", {0, 100});
  AddButton("right", {200, 100});
  player.Press(SDL_SCANCODE_DOWN);
  player.Send(InputEvents::Key(SDL_SCANCODE_UP, true));
  // Two arrows together make a diagonal, which takes no step. Once Up is released, Right stands
  // alone and steps.
  player.Send(InputEvents::Key(SDL_SCANCODE_RIGHT, true));
  EXPECT_EQ(FocusName(), "up");
  player.Send(InputEvents::Key(SDL_SCANCODE_UP, false));
  player.Send(InputEvents::Key(SDL_SCANCODE_RIGHT, false));
  EXPECT_EQ(FocusName(), "right");

  // The three growing tilts are one push on its way to full, so they count as one step to the
  // left.
  for (const float tilt : {-0.6F, -0.8F, -1.0F, 0.0F})
    player.Send(InputEvents::PadAxis(SDL_CONTROLLER_AXIS_LEFTX, tilt));
  EXPECT_EQ(FocusName(), "up");
}

}  // namespace
}  // namespace Trovane
