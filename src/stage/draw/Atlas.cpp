/*
 * Packs bitmaps into shared GL pages and remembers by key where each one lies. Small ones stand
 * side by side on shelves, horizontal strips of a page, while large ones get a texture of their
 * own. Regions are not removed singly; textures live until the destructor, and IsOvergrown tells
 * when their total passes the budget. A GL context must be current wherever textures are made,
 * filled or deleted.
 */
#include "stage/draw/Atlas.h"

#include <epoxy/gl.h>

namespace Trovane {
namespace {

constexpr int ShelfStep = 8;
constexpr int BudgetInPages = 8;

void Upload(unsigned texture, int left, int top, const Bitmap& bitmap) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, bitmap.Width, bitmap.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.Pixels.data());
}

}  // namespace

Atlas::~Atlas() { glDeleteTextures(static_cast<GLsizei>(_textures.size()), _textures.data()); }

const AtlasRegion* Atlas::Find(std::uint64_t key) const {
  const auto entry = _regions.find(key);
  return entry == _regions.end() ? nullptr : &entry->second;
}

const AtlasRegion& Atlas::Add(std::uint64_t key, const Bitmap& bitmap, Vec2 topLeft) {
  // Entered before the check for emptiness, so that a bitmap without pixels is found next time
  // too.
  AtlasRegion& region = _regions[key];
  if (bitmap.Pixels.empty()) return region;
  const Vec2 size{bitmap.Width, bitmap.Height};
  // Here y points up: a 5 by 7 bitmap with its top left at (2, 10) spans (2, 3) to (7, 10).
  region.Extent = {topLeft - Vec2{0, size.y}, topLeft + Vec2{size.x, 0}};

  if (std::max(bitmap.Width, bitmap.Height) > _pageSize / 4) {
    region.Texture = CreateTexture(bitmap.Width, bitmap.Height);
    region.Uv = {{0, 0}, {1, 1}};
    Upload(region.Texture, 0, 0, bitmap);
    return region;
  }

  // A clear rim keeps the neighbours from bleeding in.
  const Bitmap padded = bitmap.Cropped(-1, -1, bitmap.Width + 2, bitmap.Height + 2);
  Shelf& shelf = FindShelf(padded.Width, padded.Height);
  Upload(shelf.Texture, shelf.Used, shelf.Top, padded);
  // Skips the rim, so the coordinates cover the bitmap alone.
  const Vec2 corner{shelf.Used + 1, shelf.Top + 1};
  const auto pageSize = static_cast<float>(_pageSize);
  region.Texture = shelf.Texture;
  region.Uv = {corner / pageSize, (corner + size) / pageSize};
  shelf.Used += padded.Width;
  return region;
}

// Counts large textures as well as pages. Widening first keeps the product from overflowing an
// int.
bool Atlas::IsOvergrown() const { return _pixelCount > std::int64_t{BudgetInPages} * _pageSize * _pageSize; }

Atlas::Shelf& Atlas::FindShelf(int width, int height) {
  // Rounds up to a whole step, 14 to 16, so that bitmaps of similar height can share a shelf.
  height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
  for (Shelf& shelf : _shelves) {
    // A height of 32 accepts shelves of 32 and 40; a taller one would waste too much of its strip.
    const bool fitsSnugly = shelf.Height >= height && shelf.Height <= height * 5 / 4;
    if (fitsSnugly && shelf.Used + width <= _pageSize) return shelf;
  }
  // Zero means no page yet, as GL never hands out that name. Shelves on earlier pages stay in the
  // list and go on filling.
  if (_page == 0 || _pageUsed + height > _pageSize) {
    _page = CreateTexture(_pageSize, _pageSize);
    _pageUsed = 0;
  }
  _shelves.push_back({.Texture = _page, .Top = _pageUsed, .Height = height});
  _pageUsed += height;
  return _shelves.back();
}

unsigned Atlas::CreateTexture(int width, int height) {
  unsigned& texture = _textures.emplace_back();
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // With linear filtering, a repeating texture would blend its opposite edges where a large
  // bitmap's coordinates reach 0 and 1.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  _pixelCount += std::int64_t{width} * height;
  return texture;
}

}  // namespace Trovane
