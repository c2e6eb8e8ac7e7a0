/*
 * Shakes and brightens a picture on hover and dims it on press. From a press until its second
 * tween ends, about 0.4 s later, `_isPressing` keeps hovering from touching the brightness.
 */
#include "screens/presentation/PictureFeedback.h"

#include "screens/common/SoundPlayer.h"

namespace Trovane {
namespace {

constexpr float HoverBrightness = 1.2F;
constexpr float PressBrightness = 0.8F;
constexpr float ShakeSeconds = 0.1F;
constexpr float DimSeconds = 0.1F;
constexpr float BrightenDelay = 0.3F;

}  // namespace

void PictureFeedback::Shake() {
  _picture.CompleteTweens();
  _picture.ShakePosition(ShakeSeconds, Vec2{1, 1}, {.Vibrato = 10, .Randomness = 90});
}

void PictureFeedback::OnHoverEnter() {
  if (!_isPressing) {
    Shake();
    _picture.Effects.Brightness = HoverBrightness;
  }
  SoundPlayer::PlaySound(SoundName::P_HoverAnything);
}

void PictureFeedback::OnHoverExit() {
  if (!_isPressing) _picture.Effects.Brightness = 1;
}

void PictureFeedback::OnPress() {
  Shake();
  // Set after `Shake`, which completes the picture's running tweens and so may run an earlier
  // press's callback that clears this flag.
  _isPressing = true;
  _picture.TweenField(_picture.Effects.Brightness, PressBrightness, DimSeconds);
  _picture.TweenField(_picture.Effects.Brightness, 1, DimSeconds).Delay(BrightenDelay).OnComplete([this] {
    _isPressing = false;
  });
}

}  // namespace Trovane
