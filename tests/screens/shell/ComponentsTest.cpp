/*
 * Checks interface parts in small scenes built for the purpose: links between grid items, a list
 * that scrolls after the focus, a subdivided quad and a soft body. The fixture opens the grid
 * scene for each test, and the scrolling tests open the column scene over it. Positions are read
 * from the laid-out nodes, so each test presses a key, lets time pass and only then looks at focus
 * and offset.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

#include <box2d/box2d.h>

#include "harness/Player.h"
#include "screens/common/CustomQuad.h"
#include "screens/input/AutoScroll.h"
#include "screens/input/Button.h"
#include "screens/input/GridLayoutUtils.h"
#include "screens/shell/SoftBodyBlob.h"
#include "stage/Layout.h"
#include "support/PlayFixture.h"

namespace Trovane {
namespace {

/// Seven buttons, three to a row, in a view that is too low for the last.
struct ListScene : SceneController {
  // The members below are initialised before this body runs, so the view already exists here.
  // Seven items at three to a row make rows of 3, 3 and 1, and the links can only be made once all
  // of them are in the list.
  ListScene() {
    TakeInput(std::make_unique<KeyInputController>());
    View.Add<AutoScroll>(60);
    Node& grid = View.Content().Add<GridLayout>(3, Vec2{80, 80});
    for (int count = 0; count < 7; ++count) Items.push_back(&grid.Add<ButtonView>(Vec2{70, 70}));
    GridLayoutUtils::CreateNavigationLinksWithinGrid(Items, 3);
    ViewItemsToStartAt = {Items.front()};
  }

  ScrollView& View = Add<ScrollView>().Sized({300, 190});
  std::vector<AViewItem*> Items;
};

// Eight buttons in a column, of which the first two and a half are in sight.
struct ColumnScene : SceneController {
  ColumnScene() {
    TakeInput(std::make_unique<KeyInputController>());
    View.Add<AutoScroll>(3);
    Node& column = View.Content().Add<ColumnLayout>(10);
    for (int count = 0; count < 8; ++count) Items.push_back(&column.Add<ButtonView>(Vec2{70, 70}));
    // Starting at 1 links each button with the one before it, so the first gets no way up and the
    // last no way down.
    for (std::size_t index = 1; index < Items.size(); ++index) {
      Items[index - 1]->DownNav = Items[index];
      Items[index]->UpNav = Items[index - 1];
    }
    ViewItemsToStartAt = {Items.front()};
  }

  ScrollView& View = Add<ScrollView>().Sized({300, 190});
  std::vector<AViewItem*> Items;
};

class ComponentsTest : public PlayFixture {
 protected:
  ComponentsTest()
      : PlayFixture({.Scenes = {{SceneName::MainMenuScene, SceneOf<ListScene>()},
                                {SceneName::CreditsScene, SceneOf<ColumnScene>()}}}) {}

  // Base classes are constructed before members, so the scenes are registered by the time this
  // opens one.
  ListScene& List = Open<ListScene>(SceneName::MainMenuScene);
};

TEST_F(ComponentsTest, GridLinksStayInTheirRowAndFindAShortLastOne) {
  const auto& items = List.Items;
  EXPECT_TRUE(items[4]->LeftNav == items[3] && items[4]->RightNav == items[5] && items[4]->UpNav == items[1]);
  // Item 5 stands in the third column and the last row holds only item 6, so the way down goes to
  // the nearest item there is instead of nowhere.
  EXPECT_TRUE(items[5]->DownNav == items[6]);
  EXPECT_FALSE(items[2]->RightNav || items[3]->LeftNav || items[6]->RightNav || items[6]->DownNav || items[1]->UpNav);
}

TEST_F(ComponentsTest, AListFollowsTheKeysButNotTheMouse) {
  Player player(*this);
  player.PointAt(*List.Items[3]);
  Advance(0.5);
  EXPECT_EQ(List.View.Offset(), 0);

  for (int count = 0; count < 3; ++count) {
    player.Press(SDL_SCANCODE_DOWN);
    Advance(0.5);
  }
  EXPECT_EQ(List.Hub().Focus(), List.Items[6]);
}

TEST_F(ComponentsTest, AListScrollsALittlePastAnItemThatStandsOutAndNotForOneInSight) {
  auto& column = Open<ColumnScene>(SceneName::CreditsScene);
  Player player(*this);
  for (int count = 0; count < 2; ++count) {  // The first press only brings the focus in.
    player.Press(SDL_SCANCODE_DOWN);
    Advance(0.5);
  }
  ASSERT_EQ(column.Hub().Focus(), column.Items[1]);
  EXPECT_EQ(column.View.Offset(), 0);

  // This has to be measured before the press, because scrolling moves the item. Buttons of 70 with
  // gaps of 10 put the end of the third at 230, which is 40 past a view of 190 if the column
  // starts at its top; with the margin of 3 that is 43, and the list comes to rest at 1.1 times
  // that, 47.3.
  const float overflow = column.View.WorldRect().Min.y - column.Items[2]->WorldRect().Min.y + 3;
  ASSERT_GT(overflow, 0);
  player.Press(SDL_SCANCODE_DOWN);
  Advance(0.1);
  EXPECT_GT(column.View.Offset(), 0);
  // After 0.1 s the scroll must be under way but still more than one unit short, which tells a
  // glide from a jump.
  EXPECT_LT(column.View.Offset(), 1.1F * overflow - 1);
  Advance(0.2);
  EXPECT_NEAR(column.View.Offset(), 1.1F * overflow, 0.01F);
}

TEST_F(ComponentsTest, AnItemInSightLetsARunningScrollGoOnToItsEnd) {
  auto& column = Open<ColumnScene>(SceneName::CreditsScene);
  Player player(*this);
  for (int count = 0; count < 2; ++count) {
    player.Press(SDL_SCANCODE_DOWN);
    Advance(0.5);
  }
  const float overflow = column.View.WorldRect().Min.y - column.Items[2]->WorldRect().Min.y + 3;
  player.Press(SDL_SCANCODE_DOWN);
  Advance(0.05);
  ASSERT_EQ(column.Hub().Focus(), column.Items[2]);
  ASSERT_GT(column.View.Offset(), 0);
  ASSERT_LT(column.View.Offset(), 1.1F * overflow - 1);

  // Going back to an item in sight asks for no scroll of its own, and it must not stop the one
  // begun 0.05 s ago either.
  player.Press(SDL_SCANCODE_UP);
  Advance(0.3);
  EXPECT_EQ(column.Hub().Focus(), column.Items[1]);
  EXPECT_NEAR(column.View.Offset(), 1.1F * overflow, 0.01F);
}

TEST_F(ComponentsTest, AQuadIsAGridBetweenItsFourCorners) {
  auto& quad = List.Add<CustomQuad>();
  // A quad of n subdivisions has (n + 1)² vertices and 6n² indices: 8 gives 81 and 384, and 255
  // gives 65,536 and 390,150.
  for (const auto& [subdivisions, vertices, indices] :
       {std::tuple{1, 4U, 6U}, std::tuple{8, 81U, 384U}, std::tuple{255, 65'536U, 390'150U}}) {
    quad.Subdivisions = subdivisions;
    quad.Rebuild();
    EXPECT_EQ(quad.Vertices.size(), vertices);
    EXPECT_EQ(quad.Indices.size(), indices);
  }
  quad.Subdivisions = 2;
  quad.TopRight = {4, 2};
  quad.Rebuild();
  // Two subdivisions make three rows of three vertices, so 8 is the far corner and 4 the middle.
  // The middle is the average of the four corners: with the others of a unit square, x is (0 + 1 +
  // 0 + 4) / 4 = 1.25.
  EXPECT_EQ(quad.Vertices[8].Position, Vec2(4, 2));
  EXPECT_EQ(quad.Vertices[4].Position, Vec2(1.25F, 0.75F));  // Halfway along both edges.
  EXPECT_EQ(quad.Vertices[4].Uv, Vec2(0.5F, 0.5F));
  // The first cell has the vertices 0, 1, 3 and 4. Its two triangles share the edge from 3 to 1
  // and turn the same way.
  EXPECT_EQ(std::vector(quad.Indices.begin(), quad.Indices.begin() + 6),
            (std::vector<std::uint32_t>{0, 3, 1, 3, 4, 1}));
  quad.Subdivisions = 0;
  EXPECT_THROW(quad.Rebuild(), std::invalid_argument);
}

TEST_F(ComponentsTest, AJellyTurnedInsideOutGetsItsShapeBack) {
  const auto world = std::make_shared<b2World>(b2Vec2(0, 0));
  SoftBodyBlob& blob = List.Add<SoftBodyBlob>(world, Vec2{0, 0}, 30, Color::White);
  const std::vector<Vec2> atRest = blob.Points;
  // Changing the sign of x mirrors the whole outline, which reverses the order of its points
  // around the middle. The world has no gravity, so nothing but the blob itself moves the bodies
  // afterwards.
  for (b2Body* body = world->GetBodyList(); body != nullptr; body = body->GetNext()) {
    body->SetTransform({-body->GetPosition().x, body->GetPosition().y}, 0);
  }
  Step();
  EXPECT_NE(blob.Points, atRest);
  blob.RepairIfFolded();
  Step();
  EXPECT_EQ(blob.Points, atRest);
}

}  // namespace
}  // namespace Trovane
