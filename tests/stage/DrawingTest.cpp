/*
 * Draws small scenes, takes a screenshot and compares single pixels with the colours expected
 * there. The fixture sets a black background and a flag that is red above blue, which tells up
 * from down. A test changes nodes, calls Shoot and then reads through At or CountAlong; both look
 * at the last shot, so a change stays unseen until the next Shoot. Points are in canvas units with
 * the origin in the middle and y upwards.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "stage/Particles.h"
#include "stage/Shapes.h"
#include "support/StageFixture.h"

namespace Trovane {
namespace {

constexpr Color Red = 0xff0000_rgb;
constexpr Color Green = 0x00ff00_rgb;
constexpr Color Blue = 0x0000ff_rgb;

// The largest difference of the three channels decides, and it must stay under 0.04, about 10
// steps of 255. Alpha is not compared.
MATCHER_P(Looks, color, "looks like " + color.ToHex()) {
  *result_listener << arg.ToHex();
  return std::max({std::abs(arg.R - color.R), std::abs(arg.G - color.G), std::abs(arg.B - color.B)}) < 0.04f;
}

class DrawingTest : public StageFixture {
 protected:
  DrawingTest() {
    stage.Background = Color::Black;
    stage.Art().Define("Flag", R"(<svg viewBox="0 0 8 8" width="8" height="8">
        <rect width="8" height="4" fill="#f00"/><rect y="4" width="8" height="4" fill="#00f"/></svg>)");
  }

  void Shoot() { shot = stage.Screenshot(); }

  /// The pixel below and to the right of a point of the canvas.
  Color At(Vec2 point) const {
    // The conversion cuts off fractions. In a 1280 by 720 window the canvas point {0, 0} becomes
    // pixel {640, 360}, the first one past the middle both ways.
    const glm::ivec2 pixel(stage.CanvasToWindow(point));
    return shot.ColorAt(pixel.x, pixel.y);
  }

  int CountAlong(Vec2 from, int length, Color color) const {
    int count = 0;
    // Steps one canvas unit to the right at a time and adds 1 for a match. Matches need not be
    // adjacent, so the dashes of a border add up.
    for (int x = 0; x < length; ++x) count += testing::Value(At(from + Vec2{x, 0}), Looks(color));
    return count;
  }

  Bitmap shot;
};

TEST_F(DrawingTest, PanelsHaveCornersBordersGradientsAndShadowsAtAnySize) {
  auto& panel = scene.Add<Panel>(PanelStyle{.Fill = Red,
                                            .FillBottom = Blue,
                                            .Radius = 20,
                                            .Border = 4,
                                            .BorderColor = Green,
                                            .Shadow = Color::White,
                                            .ShadowOffset = {0, -10}});
  for (const float half : {50.0f, 300.0f}) {
    panel.Sized(Vec2(2 * half));
    Shoot();
    EXPECT_THAT(At({0, 0}), Looks(Red.Mixed(Blue, 0.5f)));
    // The gradient runs from top to bottom. At 0.8 of the half height, a tenth of the way down, a
    // tenth of the colour is blue.
    EXPECT_THAT(At({0, half * 0.8f}), Looks(Red.Mixed(Blue, 0.1f)));
    EXPECT_THAT(At({half - 2, 0}), Looks(Green));
    // Inside the panel's square, but beyond the curve of its corner.
    EXPECT_THAT(At({half - 3, half - 2}), Looks(Color::Black));
    // The shadow is shifted down by 10, so 5 below the panel it shows on its own.
    EXPECT_THAT(At({0, -half - 5}), Looks(Color::White));
  }
  panel.Style.Dash = 10;
  // The panel still has the half size of 300 from the last round, which puts y = 298 in the middle
  // of its border of 4.
  Shoot();
  EXPECT_NEAR(CountAlong({-100, 298}, 200, Green), 90, 12);  // Half, less the smoothed ends.
}

TEST_F(DrawingTest, PicturesAreUprightAndSharpAtEveryScale) {
  auto& flag = scene.Add<Image>("Flag", 100);
  for (const PixelSize window : {PixelSize{1280, 720}, PixelSize{2560, 1440}}) {
    stage.GetWindow().SetSize(window);
    // The scale goes to 2 and then 4 while the window doubles too, so the flag grows from 200 to
    // 800 pixels across.
    flag.Scale *= 2.0f;
    for (int frame = 0; frame < 5; ++frame) Shoot();
    // These two rows touch at the seam of the flag. Blurring would mix their colours, and a
    // flipped picture would swap them.
    EXPECT_THAT(shot.ColorAt(window.Width / 2, window.Height / 2 - 1), Looks(Red));
    EXPECT_THAT(shot.ColorAt(window.Width / 2, window.Height / 2), Looks(Blue));
  }
}

TEST_F(DrawingTest, AMissingPictureIsStillSeenAndReported) {
  scene.Add<Image>("invaders/Nobody");
  Shoot();
  EXPECT_FALSE(stage.Art().Exists("invaders/Nobody"));
  EXPECT_THAT(stage.Art().Missing(), testing::ElementsAre("invaders/Nobody"));
  EXPECT_THAT(At({-16, 0}), testing::Not(Looks(Color::Black)));
}

TEST_F(DrawingTest, EffectsReachTheWholeSubtree) {
  scene.Add<Panel>(Green).Sized({200, 200});
  auto& group = scene.Add<Node>();
  group.Add<Image>("Flag", 100);
  // The effects are set on the group but read from the flag inside it. The point lies on the red
  // half, over the green panel: half alpha gives an even mix of both, and additive drawing gives
  // red plus green, which is yellow.
  const std::tuple<ColorEffects, float, Color> cases[] = {
      {{}, 0.5f, {0.5f, 0.5f, 0}},          {{.Flash = 1}, 1, Color::White},
      {{.Grey = 1}, 1, {0.3f, 0.3f, 0.3f}}, {{.Brightness = 0.5f}, 1, {0.5f, 0, 0}},
      {{.IsAdditive = true}, 1, {1, 1, 0}},
  };
  for (const auto& [effects, alpha, expected] : cases) {
    group.Faded(alpha).Effects = effects;
    Shoot();
    EXPECT_THAT(At({0, 20}), Looks(expected));
  }
}

TEST_F(DrawingTest, OutlinesAndClipping) {
  auto& window = scene.Add<Node>().Sized({200, 60});
  window.ClipsChildren = true;
  window.Add<Image>("Flag", 100).Outline = {Green, 6};
  scene.Add<Panel>(Color::White).Sized({20, 20}).At({0, 100});
  Shoot();
  // The flag ends at x = 50 and its outline at 56, so 6 of the 30 pixels are green.
  EXPECT_EQ(CountAlong({40, 20}, 30, Green), 6);
  // The window's top edge is at y = 30. At reads the pixel below its point, so 30 is the last row
  // inside and 31 the first outside.
  EXPECT_THAT(At({0, 30}), Looks(Red));
  EXPECT_THAT(At({0, 31}), Looks(Color::Black));
  EXPECT_THAT(At({0, 100}), Looks(Color::White));
}

TEST_F(DrawingTest, ARoundClipCutsTheCornersOffItsSquare) {
  auto& frame = scene.Add<Node>().Sized({200, 200});
  frame.ClipsChildren = true;
  frame.ClipsRound = true;
  frame.Add<Panel>(Red).Sized({300, 300});
  // Its nearest corner, {85, 85}, is about 120 from the centre, so the disc of radius 100 hides
  // the whole panel until it changes layer.
  auto& layered = frame.Add<Panel>(Blue).Sized({20, 20}).At({95, 95});
  Shoot();
  EXPECT_THAT(At({0, 0}), Looks(Red));
  EXPECT_THAT(At({0, 98}), Looks(Red));
  EXPECT_THAT(At({96, 0}), Looks(Red));
  // Within the square, but about 113 from the centre.
  EXPECT_THAT(At({80, 80}), Looks(Color::Black));
  EXPECT_THAT(At({-80, -80}), Looks(Color::Black));
  EXPECT_THAT(At({0, 102}), Looks(Color::Black));

  // Lifted out of clipping, a layer leaves the disc too.
  layered.Layer = 1;
  Shoot();
  EXPECT_THAT(At({95, 95}), Looks(Blue));
  EXPECT_THAT(At({80, 80}), Looks(Color::Black));
}

TEST_F(DrawingTest, LettersAreCentredAndColoured) {
  auto& label = scene.Add<Label>("<color=#00ff00>I", TextStyle{.Size = 100, .Bold = true});
  Shoot();
  // The capital must reach 29 both ways and end before 38, so it is the letter itself that sits in
  // the middle. The colour tag is never closed and holds to the end of the text.
  for (const float y : {-29.0f, 0.0f, 29.0f}) EXPECT_THAT(At({0, y}), Looks(Green));
  for (const float y : {-38.0f, 38.0f}) EXPECT_THAT(At({0, y}), Looks(Color::Black));
  label.VisibleCharacters = 0;
  Shoot();
  EXPECT_THAT(At({0, 0}), Looks(Color::Black));
}

TEST_F(DrawingTest, LinesPolygonsMeshesAndTrails) {
  scene.Add<Line>(std::vector<Vec2>{{-200, -50}, {-200, 50}}, 10, Green);
  scene.Add<Polygon>(std::vector<Vec2>{{-50, -50}, {50, -50}, {0, 50}}, Red);
  auto& mesh = scene.Add<Mesh>().At({200, 0});
  // Each vertex pairs a position with a place in the picture, whose second coordinate grows
  // upwards: 20 above the middle it is 0.7, in the red half, and 20 below it is 0.3, in the blue
  // one.
  mesh.Vertices = {{{-50, -50}, {0, 0}}, {{50, -50}, {1, 0}}, {{0, 50}, {0.5f, 1}}};
  mesh.Indices = {0, 1, 2};
  mesh.PictureName = "Flag";
  scene.Add<Trail>(20, Green, 10).At({0, 200}).TweenMoveX(200, 0.1f);
  Advance(0.1);
  Shoot();
  // The line is 10 wide; its smoothed edges may fail to match.
  EXPECT_NEAR(CountAlong({-220, 0}, 40, Green), 9, 1);
  EXPECT_THAT(At({0, 0}), Looks(Red));
  // Inside the triangle's bounds but outside its slope, as at y = 40 it reaches only 5 to either
  // side.
  EXPECT_THAT(At({40, 40}), Looks(Color::Black));
  EXPECT_THAT(At({200, 20}), Looks(Red));
  EXPECT_THAT(At({200, -20}), Looks(Blue));
  EXPECT_THAT(At({120, 200}), Looks(Green));
}

TEST_F(DrawingTest, ParticlesFlyAndTidyUp) {
  // A handle, because the node destroys itself and a reference would then dangle. The handle turns
  // false instead.
  const Handle<Particles> sparks = scene.Add<Particles>(
      ParticleStyle{.Colors = {Red}, .Life = {1}, .Size = {20}, .Speed = {100}, .Angle = {90}, .FadesOut = false});
  sparks->BurstAndDestroy(3);
  auto& stream = scene.Add<Particles>(ParticleStyle{.Rate = 20, .Life = {10}}).At({-400, 0});
  Advance(0.5);
  Shoot();
  // At a speed of 100 straight up, half a second brings the sparks to y = 50.
  EXPECT_THAT(At({0, 50}), Looks(Red));
  EXPECT_NEAR(stream.Count(), 10, 1);
  Advance(0.6);
  EXPECT_FALSE(sparks);
}

TEST_F(DrawingTest, AClipRestsOnItsLastFrame) {
  auto& animation = scene.Add<FrameAnimation>();
  animation.Play({.Frames = {"invaders/Blob", "Flag"}, .FramesPerSecond = 4});
  animation.Freeze(0.5f);
  // A frame lasts 0.25 seconds and the freeze holds the clip for 0.5. After 0.6 seconds it has
  // played for 0.1; after 1.1 it has played for 0.6, past its length of 0.5.
  Advance(0.6);
  EXPECT_EQ(animation.PictureName(), "invaders/Blob");
  Advance(0.5);
  EXPECT_EQ(animation.PictureName(), "Flag");
  EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(DrawingTest, AberrationFringesEdgesFarFromTheCentre) {
  scene.Add<Panel>(Color::White).Sized({1000, 100});
  stage.ChromaticAberration = 0.05f;
  Shoot();
  EXPECT_THAT(At({0, 0}), Looks(Color::White));
  // The panel ends at x = 500. Just outside it the red channel alone has been pushed outwards,
  // while at the centre the channels still coincide.
  EXPECT_THAT(At({502, 0}), Looks(Red));
}

TEST_F(DrawingTest, AFullBoardTakesFewDrawCalls) {
  auto& board = scene.Add<GridLayout>(12, Vec2{100, 84});
  // Twelve columns by eight rows, with picture sizes, greying and additive labels varied from tile
  // to tile. None of these differences may split the batch.
  for (int i = 0; i < 96; ++i) {
    auto& tile = board.Add<Panel>(Blue, 12).Sized({96, 80});
    tile.Add<Image>("Flag", 40 + i % 7).Effects.Grey = static_cast<float>(i % 2);
    tile.Add<Label>(std::to_string(i)).Effects.IsAdditive = i % 3 == 0;
  }
  Shoot();
  EXPECT_EQ(stage.DrawCalls(), 1);
}

TEST_F(DrawingTest, AScreenshotShrinksAndEncodes) {
  stage.Background = Red;
  const std::vector<std::uint8_t> png = stage.Screenshot().ShrunkToFit({320, 320}).EncodePng();
  // The stream reads the bytes in place, so the vector must outlive the load. The final 1 lets the
  // loader close the stream.
  const Bitmap read = Bitmap::Adopt(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1));
  // 1280 by 720 shrinks by 4 to fit a width of 320, which keeps its proportions.
  ASSERT_EQ(std::pair(read.Width, read.Height), std::pair(320, 180));
  EXPECT_THAT(read.ColorAt(100, 100), Looks(Red));
}

}  // namespace
}  // namespace Trovane
