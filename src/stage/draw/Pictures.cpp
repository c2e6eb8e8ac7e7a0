/*
 * Finds drawings by name, reads each from the art folder on first request and turns them into
 * bitmaps of a wanted width. Find caches absent files too, as entries without content, and Get
 * covers those with a question mark. Each picture made or set takes a fresh Id, by which the atlas
 * tells rasters apart.
 */
#include "stage/draw/Pictures.h"

#include <sstream>

#include <SDL.h>
#include <SDL_image.h>

#include "base/Files.h"
#include "base/Log.h"
#include "stage/draw/Bitmap.h"

namespace Trovane {
namespace {

constexpr std::string_view QuestionMark = R"(<svg viewBox="0 0 64 64" width="64" height="64">
<rect x="8" y="8" width="48" height="48" rx="14" fill="#7a4fd6" stroke="#140f2d" stroke-width="2.5"/>
<path d="M24 26C24 15 41 15 41 26C41 32 32 31 32 38" fill="none" stroke="#f4f0ff" stroke-width="5"
 stroke-linecap="round"/><circle cx="32" cy="47" r="3" fill="#f4f0ff"/></svg>)";

/// The size of the view box on the root element.
Vec2 SizeOf(const std::string& svg) {
  constexpr std::string_view Attribute = "viewBox=";
  const std::size_t at = svg.find(Attribute);
  if (at == std::string::npos || at + Attribute.size() >= svg.size()) return Picture{}.Size;
  // The extra 1 skips the opening quote. The numbers must be separated by white space; if reading
  // stops early, a size stays 0 and the default applies.
  std::istringstream numbers(svg.substr(at + Attribute.size() + 1, 64));
  Vec2 corner{0, 0};
  Vec2 size{0, 0};
  numbers >> corner.x >> corner.y >> size.x >> size.y;
  return size.x > 0 && size.y > 0 ? size : Picture{}.Size;
}

}  // namespace

SDL_Surface* Picture::RasteriseToSurface(int width) const {
  SDL_RWops* stream = SDL_RWFromConstMem(Svg.data(), static_cast<int>(Svg.size()));
  // A height of 0 lets SDL_image derive it from the width. It leaves the stream open, hence the
  // close below.
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, 0);
  SDL_RWclose(stream);
  return surface;
}

Bitmap Picture::Rasterise(int width) const {
  // The photo's own height as the bound means that just the width can shrink it, and a photo is
  // never enlarged.
  if (Photo) return Photo->ShrunkToFit({width, Photo->Height});
  const Bitmap bitmap = Bitmap::Adopt(RasteriseToSurface(width));
  // The rasteriser rounds its size up, which now and then adds an empty row or column.
  const auto height = static_cast<int>(std::lround(static_cast<float>(width) * Size.y / Size.x));
  return bitmap.Cropped(0, 0, width, std::max(height, 1));
}

// Make takes an Id from _nextId, which therefore has to be declared before _default.
Pictures::Pictures(std::filesystem::path folder)
    : _folder(std::move(folder)), _default(Make(std::string(QuestionMark))) {}

const Picture& Pictures::Get(std::string_view name) {
  if (const Picture* picture = Find(name)) return *picture;
  // The set accepts a name once, so each missing picture is logged a single time.
  if (_missing.emplace(name).second) Log::Warning("There is no picture called {}", name);
  return _default;
}

void Pictures::Define(std::string_view name, std::string svg) {
  // Exists has just put an entry under this name, even if empty, so the lookup cannot fail.
  if (!Exists(name)) _pictures.find(name)->second = Make(std::move(svg));
}

void Pictures::SetPhoto(std::string_view name, Bitmap photo) {
  const Vec2 size(photo.Width, photo.Height);
  // The new Id keeps the atlas from serving pixels of an earlier photo with this name.
  _pictures[std::string(name)] = {.Id = _nextId++, .Size = size, .Photo = std::make_shared<Bitmap>(std::move(photo))};
}

const Picture* Pictures::Find(std::string_view name) {
  auto entry = _pictures.find(name);
  if (entry == _pictures.end()) {
    entry = _pictures.emplace(name, Make(ReadFile(_folder / (std::string(name) + ".svg")).value_or(""))).first;
  }
  return entry->second.Svg.empty() && !entry->second.Photo ? nullptr : &entry->second;
}

Picture Pictures::Make(std::string svg) {
  // The size has to be read before the text is moved away.
  const Vec2 size = SizeOf(svg);
  return {.Id = _nextId++, .Size = size, .Svg = std::move(svg)};
}

}  // namespace Trovane
