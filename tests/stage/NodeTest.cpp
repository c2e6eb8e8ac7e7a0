/*
 * Checks the tree of nodes: the order of hooks, what ends with a node, changes made during an
 * update, docking, hit testing, the fit of the canvas and layouts. Destroy works in two stages: a
 * node leaves its parent's children and is marked at once, but stays alive until the frame ends.
 * That is why several tests look both before and after a step.
 */
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/StageFixture.h"

namespace Trovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using NodeTest = StageFixture;

// Writes its hooks into a string in the order they run. It keeps a reference, so the string must
// outlive the node.
class Recorder : public Node {
 public:
  explicit Recorder(std::string& story) : _story(story) {}

 protected:
  void OnEnable() override { _story += "enable "; }
  void OnDisable() override { _story += "disable "; }
  void Update(float) override { _story += "update "; }
  void LateUpdate() override { _story += "late "; }
  void OnDestroy() override { _story += "destroy "; }

 private:
  std::string& _story;
};

Routine CountFrames(int* count) {
  // The count rises when the routine resumes, not when it first waits. The loop has no end of its
  // own; it stops with the node that started it.
  for (;; ++*count) co_await NextFrame();
}

TEST_F(NodeTest, HooksFollowTheAncestors) {
  std::string story;
  auto& parent = scene.Add<Node>();
  parent.Add<Recorder>(story);
  stage.Step();
  parent.SetActive(false);
  stage.Step();
  parent.SetActive(true);
  // Enabling and disabling are reported at once, with no step between, while the destroy hook
  // waits for the end of the next one.
  parent.Destroy();
  EXPECT_EQ(story, "enable update late disable enable disable ");
  stage.Step();
  EXPECT_EQ(story, "enable update late disable enable disable destroy ");
}

TEST_F(NodeTest, EverythingANodeOwnsDiesWithItAtTheEndOfTheFrame) {
  Signal<> signal;
  int calls = 0;
  auto& parent = scene.Add<Node>();
  const Handle<Node> child = parent.Add<Node>();
  child->Start(CountFrames(&calls));
  child->Listen(signal, [&] { ++calls; });
  const Tween tween = child->TweenValue(0, 1, 1, [&](double) { ++calls; });

  parent.Destroy();
  EXPECT_TRUE(child && child->IsDestroyed());
  EXPECT_THAT(scene.Children(), IsEmpty());
  stage.Step();

  // Cleared after the step, so that calls made while the child was still alive do not matter.
  calls = 0;
  signal.Emit();
  Advance(0.1);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Destroy(), std::logic_error);
}

TEST_F(NodeTest, AnUpdateMayRebuildTheTreeOrThrow) {
  const LogCapture log;
  int laterUpdates = 0;
  auto& rebuilder = scene.Add<Node>();
  auto& victim = scene.Add<Node>();
  victim.EveryFrame([](float) { FAIL(); });
  scene.Add<Node>().EveryFrame([&](float) { ++laterUpdates; });
  // Removes itself and a sibling whose turn is still to come, then adds enough nodes to disturb a
  // walk over the children. The victim must be skipped, and the exception must not keep the last
  // node from its update.
  rebuilder.EveryFrame([&](float) {
    victim.Destroy();
    rebuilder.Destroy();
    for (int i = 0; i < 50; ++i) scene.Add<Node>();
    throw std::runtime_error("Oops");
  });
  Advance(2.0 / 60);
  EXPECT_EQ(laterUpdates, 2);
  EXPECT_THAT(log.Errors, ElementsAre("Oops"));
  // The 50 new nodes and the one that counts its updates.
  EXPECT_EQ(scene.Children().size(), 51u);
}

TEST_F(NodeTest, DockingAndReparentingKeepTheirPlaces) {
  auto& corner = scene.Add<Node>().Sized({200, 100}).Dock(Align::TopLeft, {20, -10});
  // The canvas has its top left corner at {-640, 360}, and the offset moves the node's own corner
  // to {-620, 350}.
  EXPECT_EQ(corner.WorldRect(), (Rect{{-620, 250}, {-420, 350}}));

  auto& turned = scene.Add<Node>().Sized({50, 50}).At({100, 0}).Rotated(90).Scaled(2);
  corner.SetParent(turned);
  EXPECT_LT(glm::distance(corner.WorldPosition(), Vec2{-620, 350}), 0.01f);
  // The new parent is already a child of the node, so this would close a loop.
  EXPECT_THROW(turned.SetParent(corner), std::logic_error);
}

TEST_F(NodeTest, HitsComeFrontToBack) {
  // The return type is spelled out, since a lambda would otherwise return by value.
  const auto box = [](Node& parent) -> Node& { return parent.Add<Node>().Sized({100, 100}).Hittable(); };
  Node& raised = box(scene);
  raised.Order = 1;
  Node& clipper = box(scene);
  clipper.ClipsChildren = true;
  Node& inner = box(clipper).At({60, 0});
  Node& tooltip = box(clipper).At({60, 0});
  tooltip.Layer = 1;
  box(scene).Hidden();
  box(scene).IsInteractive = false;
  Scene& overlay = stage.Load();
  Node& front = box(overlay).Faded(0);

  // The later scene comes first even at zero alpha, then the higher layer, then the higher order.
  // Among the rest a child precedes its parent.
  EXPECT_THAT(stage.HitTest({20, 0}), ElementsAre(&front, &tooltip, &raised, &inner, &clipper));
  // The inner box reaches from 10 to 110, but its parent cuts it off at 50. The tooltip's layer
  // frees it from that.
  EXPECT_THAT(stage.HitTest({80, 0}), ElementsAre(&tooltip));
  front.Rotated(45);
  // Turned by 45 degrees, the box reaches about 70.7 upwards; unturned it would end at 50.
  EXPECT_THAT(stage.HitTest({0, 65}), ElementsAre(&front));

  EXPECT_THAT(stage.Scenes(), ElementsAre(&scene, &overlay));
  overlay.Destroy();
  EXPECT_THAT(stage.Scenes(), ElementsAre(&scene));
}

TEST_F(NodeTest, TheCanvasFitsAnyWindow) {
  stage.GetWindow().SetSize({1000, 360});
  // The height decides the scale, 360 / 720 = 0.5. The canvas then takes 640 of the 1000 pixels,
  // with 180 left over on either side.
  EXPECT_EQ(stage.ViewSize(), (Vec2{2000, 720}));
  EXPECT_EQ(stage.WindowToCanvas({180, 0}), (Vec2{-640, 360}));
  EXPECT_EQ(stage.CanvasToWindow({640, -360}), (Vec2{820, 360}));
}

TEST_F(NodeTest, LayoutsHugTheirActiveChildren) {
  auto& column = scene.Add<ColumnLayout>(10, Align::Left, Vec2{5, 5});
  const auto& background = column.Add<Panel>().Stretched();
  auto& row = column.Add<RowLayout>(4);
  const auto& first = row.Add<Node>().Sized({30, 20}).Pivoted(Align::TopRight);
  row.Add<Node>().Sized({500, 500}).Hidden();
  const auto& second = row.Add<Node>().Sized({66, 40});
  auto& grid = column.Add<GridLayout>(2, Vec2{20, 20}, Vec2{2, 10});
  for (int i = 0; i < 3; ++i) grid.Add<Node>().Sized({20, 20});
  stage.Step();

  // The row is 30 + 4 + 66 = 100 wide and 40 high, the grid 20 + 10 + 20 = 50 high. With the gap
  // of 10 and padding of 5 both sides come to 110. The stretched panel and the hidden node take no
  // room.
  EXPECT_EQ(background.WorldRect(), (Rect{{-55, -55}, {55, 55}}));
  EXPECT_EQ(first.WorldRect(), (Rect{{-50, 20}, {-20, 40}}));
  EXPECT_EQ(second.WorldRect(), (Rect{{-16, 10}, {50, 50}}));
  EXPECT_EQ(grid.Children()[2]->WorldRect(), (Rect{{-50, -50}, {-30, -30}}));
}

}  // namespace
}  // namespace Trovane
