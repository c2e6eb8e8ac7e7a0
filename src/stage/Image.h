#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/Node.h"
#include "stage/draw/Paint.h"

namespace Trovane {

struct Picture;

/// How a picture meets a box of another shape.
enum class ImageFit { Contain, Cover, Stretch };

/// A picture from the art folder, such as "invaders/Blob". An empty name shows nothing.
class Image : public Node {
 public:
  /// With a `side` the picture fits a square of that size; without, it has the size it was drawn at.
  explicit Image(std::string_view picture = {}, float side = 0);

  ImageFit Fit = ImageFit::Contain;
  Halo Outline;
  Halo Glow;

  void SetPicture(std::string_view name);
  const std::string& PictureName() const { return _name; }

 protected:
  void Draw(Painter& painter) override;
  Vec2 ContentSize() const override;

 private:
  std::string _name;
  const Picture* _picture = nullptr;
  RasterSize _raster;
};

struct FrameClip {
  std::vector<std::string> Frames;
  float FramesPerSecond = 12;
  bool Loops = false;

  float Seconds() const { return static_cast<float>(Frames.size()) / FramesPerSecond; }
};

/// An image that steps through the pictures of a clip, and rests on the last.
class FrameAnimation : public Image {
 public:
  using Image::Image;

  float Speed = 1;

  /// `from` is the share of the clip to skip.
  void Play(FrameClip clip, float from = 0);
  void Stop() { _isPlaying = false; }
  /// Holds the current frame for a while.
  void Freeze(float seconds) { _frozenFor = seconds; }
  bool IsPlaying() const { return _isPlaying; }

 protected:
  void Update(float deltaTime) override;

 private:
  FrameClip _clip;
  float _frame = 0;
  float _frozenFor = 0;
  bool _isPlaying = false;
};

}  // namespace Trovane
