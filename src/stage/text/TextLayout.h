#pragma once

#include <string_view>
#include <vector>

#include "stage/Geometry.h"
#include "stage/text/Fonts.h"
#include "stage/text/Markup.h"
#include "stage/text/TextStyle.h"

namespace Trovane {

class Pictures;
struct Picture;

struct PlacedCharacter {
  Trovane::Glyph Glyph{};
  CharacterFormat Format{};
  const Picture* Icon = nullptr;
  Vec2 Pen{0, 0};  ///< On the baseline; for an icon, its centre.
  Rect Cell{};     ///< As wide as its advance and as high as its line.
  int Line = 0;
};

/// A text broken into lines and placed around the centre of its box.
struct TextLayout {
  static constexpr float IconSize = 1.2f;

  std::vector<PlacedCharacter> Characters;
  Vec2 Size{0, 0};
  int LineCount = 0;
  float Shrink = 1;
  bool Overflows = false;  ///< Too large for its box even when shrunk, or a word had to be cut in two.
  bool HasMissingGlyphs = false;
};

/// A side of the box that is 0 sets no limit.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, Fonts& fonts, Pictures& pictures);

}  // namespace Trovane
