#include "stage/text/Fonts.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL_ttf.h>

namespace Trovane {
namespace {

/// Text is measured once at this size, without hinting, so that it wraps alike on every screen.
constexpr int MeasuringSize = 1000;
constexpr int PointsPerInch = 72;
constexpr int FaceCount = 10;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

int FaceOf(FontGroup group, bool isBold) { return static_cast<int>(group) * 2 + isBold; }

std::filesystem::path FindFontFile(const std::string& name) {
  for (const std::filesystem::path folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
      if (entry.path().filename() == name) return entry.path();
    }
  }
  return {};
}

/// The family of each group, in the order of `FontGroup`. The CJK collection holds a face for each region, and the
/// faces are found by their names, since the order within the file is not ours.
constexpr std::array<std::string_view, 5> Families{"Play", "Noto Sans CJK JP", "Noto Sans CJK SC", "Noto Sans CJK TC",
                                                   "Noto Sans CJK KR"};

Font OpenFont(int face, int hinting) {
  const auto group = static_cast<std::size_t>(face / 2);
  const std::string weight = face % 2 == 1 ? "Bold" : "Regular";
  const auto path = FindFontFile(group == 0 ? "Play-" + weight + ".ttf" : "NotoSansCJK-" + weight + ".ttc");
  for (long index = 0;; ++index) {
    Font font(TTF_OpenFontIndex(path.c_str(), MeasuringSize, index), TTF_CloseFont);
    if (!font) return font;
    const char* family = TTF_FontFaceFamilyName(font.get());
    if (family != nullptr && family == Families.at(group)) {
      TTF_SetFontHinting(font.get(), hinting);
      return font;
    }
    if (index + 1 >= TTF_FontFaces(font.get())) return {nullptr, TTF_CloseFont};
  }
}

/// Cuts away the clear margins, and moves the corner to match.
void Trim(Fonts::Raster& raster) {
  const Bitmap& bitmap = raster.Pixels;
  glm::ivec2 first{bitmap.Width, bitmap.Height};
  glm::ivec2 last{-1, -1};
  for (int y = 0; y < bitmap.Height; ++y) {
    for (int x = 0; x < bitmap.Width; ++x) {
      if (bitmap.At(x, y).A == 0) continue;
      first = {std::min(first.x, x), std::min(first.y, y)};
      last = {std::max(last.x, x), y};
    }
  }
  // One clear pixel is left all round, so that the edges of the quad never cut into the smoothing.
  raster.TopLeft += Vec2{first.x - 1, 1 - first.y};
  raster.Pixels =
      last.x < 0 ? Bitmap{} : bitmap.Cropped(first.x - 1, first.y - 1, last.x - first.x + 3, last.y - first.y + 3);
}

}  // namespace

struct Fonts::Typeface {
  Font ForMeasuring;
  Font ForDrawing{nullptr, TTF_CloseFont};
};

Fonts::Fonts() : _faces(FaceCount) {
  TTF_Init();
  for (const bool isBold : {false, true}) {
    if (!Open(FaceOf(FontGroup::LatinCyrillic, isBold)).ForMeasuring) {
      throw std::runtime_error("The Play typeface is not installed (package fonts-play)");
    }
  }
}

Fonts::~Fonts() {
  _faces.clear();
  TTF_Quit();
}

void Fonts::SetPriority(const Priority& priority) {
  _priority = priority;
  _metrics.clear();
  ++_revision;
}

Fonts::Metrics Fonts::Measure(char32_t code, bool isBold) {
  const auto [entry, isNew] = _metrics.try_emplace(code << 1 | char32_t{isBold});
  Metrics& metrics = entry->second;
  if (!isNew) return metrics;

  const auto provides = [&](FontGroup group) {
    TTF_Font* font = Open(FaceOf(group, isBold)).ForMeasuring.get();
    return font && TTF_GlyphIsProvided32(font, code) != 0;
  };
  FontGroup group = FontGroup::LatinCyrillic;
  if (!provides(group)) {
    const auto fallback = std::ranges::find_if(_priority, provides);
    metrics.IsMissing = fallback == _priority.end();
    if (!metrics.IsMissing) group = *fallback;
  }
  metrics.Face = FaceOf(group, isBold);
  int advance = 0;
  TTF_GlyphMetrics32(Open(metrics.Face).ForMeasuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
  metrics.Advance = static_cast<float>(advance) / MeasuringSize;
  return metrics;
}

std::string Fonts::FamilyName(int face) {
  TTF_Font* font = Open(face).ForMeasuring.get();
  const char* family = font ? TTF_FontFaceFamilyName(font) : nullptr;
  return family ? family : "";
}

float Fonts::Kerning(const Glyph& first, const Glyph& second) {
  if (first.Face != second.Face || first.Face > FaceOf(FontGroup::LatinCyrillic, true)) return 0;
  const int kerning = TTF_GetFontKerningSizeGlyphs32(Open(first.Face).ForMeasuring.get(), first.Code, second.Code);
  return static_cast<float>(kerning) * second.Size / MeasuringSize;
}

Fonts::Raster Fonts::Rasterise(const Glyph& glyph, int pixelSize, int oversampling) {
  Font& owner = Open(glyph.Face).ForDrawing;
  if (!owner) owner = OpenFont(glyph.Face, TTF_HINTING_LIGHT);
  TTF_Font* font = owner.get();
  if (!font) return {};
  TTF_SetFontSizeDPI(font, pixelSize, static_cast<unsigned>(PointsPerInch * oversampling), PointsPerInch);

  // The surface starts at the pen and at the top of the line, unless the glyph reaches out further than that.
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, glyph.Code, &left, nullptr, nullptr, &top, nullptr);
  Raster raster{.Pixels = Bitmap::Adopt(TTF_RenderGlyph32_Blended(font, glyph.Code, {255, 255, 255, 255})),
                .TopLeft = {std::min(left, 0), std::max(top, TTF_FontAscent(font))}};
  Trim(raster);
  return raster;
}

Fonts::Typeface& Fonts::Open(int face) {
  std::unique_ptr<Typeface>& typeface = _faces[static_cast<std::size_t>(face)];
  if (!typeface) typeface = std::make_unique<Typeface>(OpenFont(face, TTF_HINTING_NONE));
  return *typeface;
}

}  // namespace Trovane
