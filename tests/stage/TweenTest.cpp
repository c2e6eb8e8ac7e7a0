/*
 * Checks tweens, sequences, shakes, easings and curves by moving the clock and comparing values at
 * chosen moments. Most tests share one node, whose tweens add to or follow one another. Linear
 * easing is used where a value is read midway, so that it can be worked out from the time alone.
 * Routines that await a tween show when it counts as over.
 */
#include "support/StageFixture.h"

namespace Trovane {
namespace {

class TweenTest : public StageFixture {
 protected:
  // The base class has made the scene by the time this is initialised.
  Node& node = scene.Add<Node>();
};

// Sets the flag once the tween is over, whether it completed or was killed. The flag must outlive
// the routine.
Routine Await(Tween tween, bool* isOver) {
  co_await tween;
  *isOver = true;
}

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndWakesItsWaiter) {
  bool isOver = false;
  scene.Start(Await(node.TweenMoveX(100, 1).Ease(Linear).Delay(0.5f), &isOver));
  Advance(0.25);
  // Moved during the delay, so the tween runs from 50 to 100. A second in, it is half done and
  // stands at 75.
  node.Position.x = 50;
  Advance(0.75);
  EXPECT_NEAR(node.Position.x, 75, 0.01);
  EXPECT_FALSE(isOver);
  Advance(0.5);
  EXPECT_EQ(node.Position.x, 100);
  EXPECT_TRUE(isOver);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKillStopsOnTheSpot) {
  int completions = 0;
  node.TweenAlpha(0, 1).Ease(OutExpo).OnComplete([&] { ++completions; });
  node.CompleteTweens();
  // Nothing is left to complete, so the callback must not run again.
  node.CompleteTweens();
  EXPECT_EQ(node.Alpha, 0);

  bool isOver = false;
  scene.Start(Await(node.TweenAlpha(1, 1).Ease(Linear).OnComplete([&] { ++completions; }), &isOver));
  Advance(0.5);
  node.KillTweens();
  Advance(1);
  EXPECT_NEAR(node.Alpha, 0.5, 0.001);
  // Still the one from the first tween: a kill skips the callback but wakes the waiter.
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(isOver);
}

TEST_F(TweenTest, ACallbackMayCompleteTheTweensOfItsOwnNode) {
  double shown = 0;
  node.TweenValue(0, 8, 0.5f, [&](double value) {
    shown = value;
    // Completes the tween from inside its own callback, which must neither nest without end nor
    // let an earlier value follow the final 8.
    node.CompleteTweens();
  });
  Advance(0.5);
  EXPECT_EQ(shown, 8);
}

TEST_F(TweenTest, LoopsAndTimeScale) {
  stage.Clock().SetTimeScale(0.5f);
  node.TweenMoveX(10, 1).Ease(Linear);
  const Tween yoyo = node.TweenMoveY(10, 0.5f).Ease(Linear).Loops(2, LoopMode::Yoyo).Unscaled();
  Advance(0.75);
  // At half speed 0.75 seconds count as 0.375 of the move. The other tween ignores the time scale:
  // it has gone up in 0.5 seconds and is halfway back.
  EXPECT_NEAR(node.Position.x, 3.75, 0.001);
  EXPECT_NEAR(node.Position.y, 5, 0.001);
  Advance(0.25);
  EXPECT_EQ(node.Position.y, 0);
  EXPECT_FALSE(yoyo.IsPlaying());
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenInOneLongFrame) {
  std::vector<float> seen;
  const auto build = [&] {
    return scene.Sequence()
        .Append(node.TweenMoveX(10, 0.5f))
        .Join(node.TweenAlpha(0, 0.25f))
        .Call([&] { seen.push_back(node.Position.x); })
        .Wait(0.25f)
        .Append(node.TweenMoveX(30, 0.5f).Ease(Linear));
  };
  build();
  Advance(1);
  // The first move ends at 0.5 and the wait at 0.75, so the second move, from 10 to 30, is half
  // done.
  EXPECT_NEAR(node.Position.x, 20, 0.01);
  EXPECT_EQ(node.Alpha, 0);
  Advance(0.25);

  const Tween twice = build().Loops(2);
  // One frame covers both loops of 1.25 seconds. The call must still see 10 in each, between the
  // two moves, which with the earlier run makes three.
  stage.Step(10);
  EXPECT_EQ(seen, (std::vector<float>{10, 10, 10}));
  EXPECT_EQ(node.Position.x, 30);
  EXPECT_FALSE(twice.IsPlaying() || node.IsTweening());
}

TEST_F(TweenTest, ASequenceOutlivesItsTargetsButTheyStopWithIt) {
  auto& doomed = scene.Add<Node>();
  const Tween sequence =
      scene.Sequence().Append(doomed.ShakePosition(0.5f, 5)).Append(node.TweenMoveX(10, 1).Ease(Linear));
  doomed.Destroy();
  Advance(1);
  sequence.Kill();
  Advance(1);
  // The shake's half second still passes although its target is gone, so the move has run for half
  // of its second when the sequence is killed.
  EXPECT_NEAR(node.Position.x, 5, 0.01);
  EXPECT_FALSE(node.IsTweening());
}

TEST_F(TweenTest, OverlappingShakesLeaveNothingBehind) {
  node.At({5, 5}).ShakePosition(1, 10);
  node.ShakeRotation(1, 10);
  Advance(0.1);
  node.ShakePosition(1, 10);
  Advance(0.1);
  // A point off the node's origin, so that turning moves it as well as shifting.
  EXPECT_NE(node.ToWorld({1, 0}), (Vec2{6, 5}));
  node.KillTweens();
  EXPECT_EQ(node.ToWorld({1, 0}), (Vec2{6, 5}));
}

TEST_F(TweenTest, ScaleShakesAndSnappingShakesEndWhereTheyBegan) {
  node.At({5, 5}).ShakeScale(1, {0.5f, 0.5f}, {.Harmonic = true});
  node.ShakePosition(1, 7, {.Vibrato = 5, .Snaps = true});
  for (int frame = 0; frame < 9; ++frame) {
    Advance(0.1);
    // Scaling leaves the node's origin in place, so this measures the position shake alone, which
    // must land on whole units.
    const Vec2 offset = node.ToWorld({0, 0}) - Vec2{5, 5};
    EXPECT_EQ(offset, glm::round(offset));
  }
  EXPECT_NE(node.ToWorld({1, 0}) - node.ToWorld({0, 0}), (Vec2{1, 0}));
  Advance(0.2);
  EXPECT_EQ(node.ToWorld({1, 0}), (Vec2{6, 5}));
  EXPECT_FALSE(node.IsTweening());
}

TEST(EasingTest, BackEasesOvershootByTheirAmount) {
  EXPECT_NEAR(OutBackBy(1.70158f)(0.6f), OutBack(0.6f), 1e-5);
  EXPECT_NEAR(InBackBy(1.70158f)(0.3f), InBack(0.3f), 1e-5);
  float peak = 0;
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, OutBackBy(1.25f)(i / 100.0f));
  EXPECT_GT(peak, 1.05f);
  // An amount of 1.25 must overshoot less than the default, so its peak stays below a point that
  // OutBack reaches even past its own peak.
  EXPECT_LT(peak, OutBack(0.75f));
  EXPECT_EQ(OutBackBy(1.25f)(1), 1);
}

TEST_F(TweenTest, JumpsArcAndRelativeScalesAddUp) {
  node.TweenJump({100, 0}, 40, 1, 1);
  node.TweenScaleBy({1, 1}, 1);
  node.TweenScaleBy({0.5f, 0}, 0.5f);
  // Halfway through its single jump the node is at half the distance and the full height of 40.
  Advance(0.5);
  EXPECT_LT(glm::distance(node.Position, Vec2{50, 40}), 0.01f);
  Advance(0.5);
  EXPECT_EQ(node.Position, (Vec2{100, 0}));
  // Both changes add to the starting scale: 1 + 1 + 0.5 across and 1 + 1 upwards. Neither may
  // overwrite the other while they overlap.
  EXPECT_LT(glm::distance(node.Scale, Vec2{2.5f, 2}), 0.001f);
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershooting) {
  const Curve curve{{0, 0}, {0.1f, 1}, {0.7f, 1.2f}, {1, 1}};
  EXPECT_EQ(curve(-1), 0);
  EXPECT_EQ(curve(0.7f), 1.2f);
  EXPECT_EQ(curve(2), 1);
  // The steep rise to the second key is followed by a gentle one. A curve that overshot there
  // would have to fall back, so the values must keep rising up to the key at 0.7.
  for (int i = 1; i < 70; ++i) EXPECT_GT(curve(i / 100.0f), curve((i - 1) / 100.0f));
}

}  // namespace
}  // namespace Trovane
