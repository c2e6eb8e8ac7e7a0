#pragma once

#include <array>
#include <memory>
#include <string>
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

  using Priority = std::array<FontGroup, 5>;

  /// The order in which the fallback fonts are tried, after the game's own typeface. Every label follows at once.
  void SetPriority(const Priority& priority);
  int Revision() const { return _revision; }

  Metrics Measure(char32_t code, bool isBold);
  /// Of the font that draws a face, or empty if it is not installed.
  std::string FamilyName(int face);
  float Kerning(const Glyph& first, const Glyph& second);
  Raster Rasterise(const Glyph& glyph, int pixelSize, int oversampling);

 private:
  struct Typeface;

  Typeface& Open(int face);

  Priority _priority{FontGroup::LatinCyrillic, FontGroup::Japanese, FontGroup::SimplifiedChinese,
                     FontGroup::TraditionalChinese, FontGroup::Korean};
  int _revision = 0;
  std::vector<std::unique_ptr<Typeface>> _faces;
  std::unordered_map<char32_t, Metrics> _metrics;
};

}  // namespace Trovane
