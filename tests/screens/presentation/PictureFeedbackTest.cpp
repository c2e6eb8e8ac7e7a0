/*
 * Checks a picture's brightness through a press and a hover, advancing time by hand so that the
 * press is seen both midway and after its end.
 */
#include "screens/presentation/PictureFeedback.h"
#include "support/StageFixture.h"

namespace Trovane {
namespace {

class PictureFeedbackTest : public StageFixture {
 protected:
  Node& picture = scene.Add().Sized({40, 40});
  PictureFeedback feedback{picture};
};

TEST_F(PictureFeedbackTest, APressDimsForAMomentAndHoverLeavesItBeMeanwhile) {
  feedback.OnPress();
  Advance(0.15);
  EXPECT_FLOAT_EQ(picture.Effects.Brightness, 0.8F);
  EXPECT_TRUE(feedback.IsPressing());

  feedback.OnHoverEnter();
  feedback.OnHoverExit();
  EXPECT_FLOAT_EQ(picture.Effects.Brightness, 0.8F);

  // This makes 0.45 seconds since the press, enough for it to end.
  Advance(0.3);
  EXPECT_FLOAT_EQ(picture.Effects.Brightness, 1);
  EXPECT_FALSE(feedback.IsPressing());

  feedback.OnHoverEnter();
  EXPECT_FLOAT_EQ(picture.Effects.Brightness, 1.2F);
  feedback.OnHoverExit();
  EXPECT_FLOAT_EQ(picture.Effects.Brightness, 1);
}

}  // namespace
}  // namespace Trovane
