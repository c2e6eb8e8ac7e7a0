/*
 * Shows pictures looked up by name in the stage's art, still or as the frames of a clip. The image
 * keeps only a pointer to the picture, fits it to its size when drawn, and paints glow and outline
 * beneath it. The animation advances a fractional frame position and hands the name at that
 * position to `SetPicture`, which does nothing while the name stays the same.
 */
#include "stage/Image.h"

#include <algorithm>
#include <cmath>

#include "stage/Stage.h"
#include "stage/draw/Painter.h"
#include "stage/draw/Pictures.h"

namespace Trovane {

Image::Image(std::string_view picture, float side) {
  SetPicture(picture);
  Sized({side, side});
}

void Image::SetPicture(std::string_view name) {
  if (name == _name) return;
  _name = name;
  _picture = name.empty() ? nullptr : &GetStage().Art().Get(name);
}

Vec2 Image::ContentSize() const {
  if (!_picture) return {0, 0};
  // A side of 0 gives scale 0, so the side that was given decides: a 100x50 picture in a {300, 0}
  // box scales by 3 to 300x150. With neither side given it keeps its own size.
  const Vec2 scale = Box() / _picture->Size;
  const float given = std::max(scale.x, scale.y);
  return _picture->Size * (given > 0 ? given : 1);
}

void Image::Draw(Painter& painter) {
  if (!_picture) return;
  const Vec2 size = Size();
  const Vec2 scale = size / _picture->Size;
  const Vec2 fitted =
      _picture->Size * (Fit == ImageFit::Contain ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y));
  const Rect rect = Rect::Around({0, 0}, Fit == ImageFit::Stretch ? size : fitted);
  const auto pixels = [&](float density) { return static_cast<int>(std::lround(fitted.x * density)); };
  const int width = _raster.Follow(pixels(painter.Density()), pixels(painter.CanvasDensity()));
  if (width == 0 || !painter.CanShow(rect.Grown(Vec2(std::max(Glow.Width, Outline.Width))))) return;

  painter.SpriteHalo(*_picture, rect, Glow, true, width);
  painter.SpriteHalo(*_picture, rect, Outline, false, width);
  painter.Sprite(*_picture, rect, Color::White, width);
}

void FrameAnimation::Play(FrameClip clip, float from) {
  _clip = std::move(clip);
  _frame = std::clamp(from, 0.0f, 1.0f) * static_cast<float>(_clip.Frames.size());
  _frozenFor = 0;
  _isPlaying = !_clip.Frames.empty();
  // Shows the starting frame at once, without waiting for the next update.
  FrameAnimation::Update(0);
}

void FrameAnimation::Update(float deltaTime) {
  if (!_isPlaying) return;
  if (_frozenFor > 0) {
    _frozenFor -= deltaTime;
    return;
  }
  const auto count = static_cast<float>(_clip.Frames.size());
  _frame += deltaTime * std::max(Speed, 0.0f) * _clip.FramesPerSecond;
  if (_clip.Loops) _frame = std::fmod(_frame, count);
  _isPlaying = _frame < count;
  // The position may have run past the end: at 4.2 of 4 frames the index is held at 3, so the last
  // picture stays.
  SetPicture(_clip.Frames[static_cast<std::size_t>(std::min(_frame, count - 1))]);
}

}  // namespace Trovane
