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

/// What a line that starts at `text[at]` does to a Japanese word, as far as its letters tell without a dictionary: a
/// word is a run of kana of one kind, or any word with the hiragana that follow it (its ending or its particle).
/// Japanese may break between any two characters, but a line that ends on the first character of a word or starts
/// with its last one reads badly ("ピッチフォー/ク", "ず/らし", "4/を"), and a short label is better for keeping even a
/// long katakana word whole.
struct JapaneseBreak {
  bool SplitsWord = false;        ///< It parts a katakana word, or strands a character.
  bool StrandsCharacter = false;  ///< It leaves one character of a word on its own.
};
JapaneseBreak JapaneseBreakAt(std::u32string_view text, std::size_t at);

/// A side of the box that is 0 sets no limit.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, Fonts& fonts, Pictures& pictures);

}  // namespace Trovane
