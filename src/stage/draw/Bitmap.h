#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "stage/Color.h"
#include "stage/Geometry.h"

struct SDL_Surface;

namespace Trovane {

/// Pixels in memory, top row first, with the colour already multiplied by the opacity.
struct Bitmap {
  struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;
  };

  int Width = 0;
  int Height = 0;
  std::vector<Pixel> Pixels;

  Bitmap() = default;
  Bitmap(int width, int height) : Width(width), Height(height), Pixels(static_cast<std::size_t>(width * height)) {}

  /// Copies and frees a surface. A null surface gives an empty bitmap.
  static Bitmap Adopt(SDL_Surface* surface);

  /// Empty if the file is damaged.
  static Bitmap DecodePng(std::string_view file);

  Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
  const Pixel& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
  Color ColorAt(int x, int y) const;

  /// The given window on this bitmap; whatever lies outside is clear.
  Bitmap Cropped(int left, int top, int width, int height) const;

  /// The white silhouette, grown by `radius` pixels on every side, with a hard edge or one that fades out.
  Bitmap Halo(int radius, bool isSoft) const;

  /// Scaled down, if need be, to fit within the bounds.
  Bitmap ShrunkToFit(PixelSize bounds) const;

  std::vector<std::uint8_t> EncodePng() const;
  void SavePng(const std::filesystem::path& path) const;
};

}  // namespace Trovane
