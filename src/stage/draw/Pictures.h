#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "stage/Geometry.h"

struct SDL_Surface;

namespace Trovane {

struct Bitmap;

/// One vector drawing, or a photo.
struct Picture {
  std::uint32_t Id = 0;
  Vec2 Size{64, 64};
  std::string Svg{};
  std::shared_ptr<const Bitmap> Photo{};

  /// The drawing at the given width in pixels; the height follows from its shape.
  Bitmap Rasterise(int width) const;
  /// The same, not premultiplied, for the window system. The caller frees it; null if the drawing is broken.
  SDL_Surface* RasteriseToSurface(int width) const;
};

/// The art folder. "invaders/Blob" names invaders/Blob.svg, which is read when it is first asked for.
class Pictures {
 public:
  explicit Pictures(std::filesystem::path folder);

  bool Exists(std::string_view name) { return Find(name) != nullptr; }

  /// The named picture, or a question mark when there is none. The reference stays good for as long as the stage.
  const Picture& Get(std::string_view name);

  /// Adds a picture that was drawn by code. A name that already has a picture keeps it.
  void Define(std::string_view name, std::string svg);

  /// Gives a name to pixels, such as a screenshot, in place of whatever it had.
  void SetPhoto(std::string_view name, Bitmap photo);

  /// The names that have had to make do with the question mark.
  const std::set<std::string>& Missing() const { return _missing; }

 private:
  const Picture* Find(std::string_view name);
  Picture Make(std::string svg);

  std::filesystem::path _folder;
  std::uint32_t _nextId = 0;
  Picture _default;
  std::map<std::string, Picture, std::less<>> _pictures;  // A name without a file has an empty picture.
  std::set<std::string> _missing;
};

}  // namespace Trovane
