#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "stage/Geometry.h"
#include "stage/draw/Bitmap.h"

namespace Trovane {

/// The font families, by the script they are for.
enum class FontGroup { LatinCyrillic, Japanese, SimplifiedChinese, TraditionalChinese, Korean };

/// A character in a certain font and size.
struct Glyph {
  char32_t Code = 0;
  int Face = 0;
  float Size = 0;
  bool IsItalic = false;
};

/// The game's typeface, and the fonts that step in for the characters it lacks.
class Fonts {
 public:
  struct Metrics {
    int Face = 0;
    float Advance = 0;  ///< At size 1.
    bool IsMissing = false;
  };

  struct Raster {
    Bitmap Pixels{};
    Vec2 TopLeft{0, 0};  ///< Seen from the pen on the baseline, y up.
  };

  /// Throws if the game's own typeface is not installed.
  Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  /// Chinese, Japanese and Korean draw some of the characters they share differently, so the language picks the order
  /// in which the fallback fonts are tried.
  static std::array<FontGroup, 5> GetPriority(std::string_view localeCode);

  /// Orders the fallback fonts for a language. Every label follows at once.
  void Apply(std::string_view localeCode);
  int Revision() const { return _revision; }

  Metrics Measure(char32_t code, bool isBold);
  float Kerning(const Glyph& first, const Glyph& second);
  Raster Rasterise(const Glyph& glyph, int pixelSize, int oversampling);

 private:
  struct Typeface;

  Typeface& Open(int face);

  std::array<FontGroup, 5> _priority = GetPriority("");
  int _revision = 0;
  std::vector<std::unique_ptr<Typeface>> _faces;
  std::unordered_map<char32_t, Metrics> _metrics;
};

}  // namespace Trovane
