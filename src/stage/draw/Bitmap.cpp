/*
 * Converts between SDL surfaces and bitmaps with premultiplied colours, and derives cropped,
 * shrunk and silhouette copies from them. Adopt is the way in: it changes whatever SDL decoded to
 * RGBA byte order and then premultiplies it. View is the way out, lending a bitmap's pixels to SDL
 * for scaling and saving. Decoding trouble ends in an empty bitmap, whereas trouble in saving
 * throws.
 */
#include "stage/draw/Bitmap.h"

#include <algorithm>
#include <memory>
#include <numbers>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

namespace Trovane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// SDL has no read-only surfaces; the callers that pass a constant bitmap only read through this one.
Surface View(const Bitmap& bitmap) {
  // The surface borrows the pixels instead of copying them, so the bitmap must outlive it. Freeing
  // the surface leaves them alone.
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(bitmap.Pixels.data()), bitmap.Width,
                                             bitmap.Height, 32, bitmap.Width * 4, SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

/// Each pixel's distance from the opaque part, found in one sweep down and one sweep up.
std::vector<float> DistancesFromShape(const Bitmap& bitmap) {
  // Opacity sets the start: 255 gives 0, 64 gives about 0.75, and anything fainter counts as far
  // away. The sweeps leave the outermost rows and columns as they are, so the shape needs a clear
  // margin around it, which Halo adds first.
  constexpr float Far = 1e6f;
  constexpr float Diagonal = std::numbers::sqrt2_v<float>;
  std::vector<float> distances(bitmap.Pixels.size());
  std::ranges::transform(bitmap.Pixels, distances.begin(), [](Bitmap::Pixel pixel) {
    return pixel.A < 64 ? Far : 1 - static_cast<float>(pixel.A) / 255;
  });
  const int width = bitmap.Width;
  for (const int step : {1, -1}) {
    for (int row = 1; row < bitmap.Height - 1; ++row) {
      const int y = step > 0 ? row : bitmap.Height - 1 - row;
      for (int column = 1; column < width - 1; ++column) {
        float* here = distances.data() + y * width + (step > 0 ? column : width - 1 - column);
        // With a step of -1 everything is mirrored: this is the row below, and here[-step] is the
        // pixel to the right. Both have already been settled in the same sweep.
        const float* above = here - step * width;
        *here =
            std::min(*here, std::min(std::min(here[-step], above[0]) + 1, std::min(above[-1], above[1]) + Diagonal));
      }
    }
  }
  return distances;
}

}  // namespace

Bitmap Bitmap::Adopt(SDL_Surface* surface) {
  const Surface owned(surface, SDL_FreeSurface);
  if (!surface) return {};
  Bitmap bitmap(surface->w, surface->h);
  const int pitch = bitmap.Width * 4;
  void* pixels = bitmap.Pixels.data();
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, pixels, pitch);
  // SDL premultiplies ARGB only, but that differs from our order just in which of red and blue comes first.
  SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, pixels, pitch, SDL_PIXELFORMAT_ARGB8888,
                       pixels, pitch);
  return bitmap;
}

Bitmap Bitmap::DecodePng(std::string_view file) {
  // The 1 makes SDL_image close the stream. When decoding fails, Adopt receives null and returns
  // an empty bitmap.
  return Adopt(IMG_LoadTyped_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, "PNG"));
}

Color Bitmap::ColorAt(int x, int y) const {
  const Pixel pixel = At(x, y);
  return {pixel.R / 255.0f, pixel.G / 255.0f, pixel.B / 255.0f, pixel.A / 255.0f};
}

Bitmap Bitmap::Cropped(int left, int top, int width, int height) const {
  Bitmap cropped(width, height);
  const int from = std::max(left, 0);
  // A window that starts 4 to the left of a bitmap 10 wide, and is 18 wide, copies 10 pixels to
  // column 4. A window that misses the bitmap gives 0 or less, and the loop never runs.
  const int count = std::min(left + width, Width) - from;
  for (int y = std::max(top, 0); count > 0 && y < std::min(top + height, Height); ++y) {
    std::copy_n(&At(from, y), count, &cropped.At(from - left, y - top));
  }
  return cropped;
}

Bitmap Bitmap::Halo(int radius, bool isSoft) const {
  const int margin = radius + 1;
  Bitmap halo = Cropped(-margin, -margin, Width + 2 * margin, Height + 2 * margin);
  const auto reach = static_cast<float>(margin);
  std::ranges::transform(DistancesFromShape(halo), halo.Pixels.begin(), [&](float distance) {
    const float left = std::max(reach - distance, 0.0f);
    // With a radius of 3 the reach is 4. A hard halo is full up to distance 3, about half at 3.5
    // and gone at 4; a soft one is already down to a quarter at 2.
    const auto level = static_cast<std::uint8_t>(255 * (isSoft ? left * left / (reach * reach) : std::min(left, 1.0f)));
    return Pixel{level, level, level, level};
  });
  return halo;
}

Bitmap Bitmap::ShrunkToFit(PixelSize bounds) const {
  if (Width <= bounds.Width && Height <= bounds.Height) return *this;
  // The tighter side decides: 400 by 200 within 100 by 100 becomes 100 by 50. Very thin pictures
  // can come out as 0 here, hence the minimum of 1 below.
  const int width = std::min(bounds.Width, Width * bounds.Height / Height);
  const int height = std::min(bounds.Height, Height * bounds.Width / Width);
  Bitmap shrunk(std::max(width, 1), std::max(height, 1));
  SDL_SoftStretchLinear(View(*this).get(), nullptr, View(shrunk).get(), nullptr);
  return shrunk;
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
  // Room for the worst case, in which nothing compresses.
  std::vector<std::uint8_t> bytes(Pixels.size() * 6 + 4096);
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  // The 0 leaves the stream open, because its position afterwards tells how many bytes were
  // written.
  if (IMG_SavePNG_RW(View(*this).get(), stream.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
  return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
  if (IMG_SavePNG(View(*this).get(), path.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace Trovane
