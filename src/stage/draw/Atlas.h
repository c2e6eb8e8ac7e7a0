#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "stage/Geometry.h"
#include "stage/draw/Bitmap.h"

namespace Trovane {

/// Where a bitmap lies on the graphics card.
struct AtlasRegion {
  unsigned Texture = 0;
  Rect Uv{};      ///< `Min` is the top left corner.
  Rect Extent{};  ///< The pixels that it covers, y up, seen from the origin that it was added with.
};

/// Packs pictures and glyphs into a few large textures, so that a screen is drawn in a few batches.
class Atlas {
 public:
  explicit Atlas(int pageSize) : _pageSize(pageSize) {}
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;
  ~Atlas();

  const AtlasRegion* Find(std::uint64_t key) const;
  const AtlasRegion& Add(std::uint64_t key, const Bitmap& bitmap, Vec2 topLeft = {0, 0});

  /// Nothing is ever taken out of an atlas: once it holds this much, it is cheaper to start a new one.
  bool IsOvergrown() const;

 private:
  /// A row of bitmaps of about the same height.
  struct Shelf {
    unsigned Texture = 0;
    int Top = 0;
    int Height = 0;
    int Used = 0;
  };

  Shelf& FindShelf(int width, int height);
  unsigned CreateTexture(int width, int height);

  int _pageSize;
  unsigned _page = 0;
  int _pageUsed = 0;
  std::int64_t _pixelCount = 0;
  std::vector<unsigned> _textures;
  std::vector<Shelf> _shelves;
  std::unordered_map<std::uint64_t, AtlasRegion> _regions;
};

}  // namespace Trovane
