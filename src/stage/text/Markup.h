#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Color.h"
#include "stage/text/TextStyle.h"

namespace Trovane {

/// What the tags around a character have made of it.
struct CharacterFormat {
  float Size = 0;
  std::optional<Color> Ink{};
  std::optional<Color> Mark{};  ///< A highlighter stripe behind it.
  float Rise = 0;
  float Spacing = 0;
  float FixedAdvance = 0;  ///< 0 for the font's own.
  bool IsBold = false;
  bool IsItalic = false;
  bool IsRainbow = false;
  bool IsWaving = false;
  bool IsShaking = false;
  bool IsUnbroken = false;  ///< Kept on one line with its neighbours, unless the line has no other place to break.
};

struct RichCharacter {
  static constexpr char32_t Icon = 0xfffc;
  static constexpr char32_t Gap = 0x2060;

  char32_t Code = 0;
  CharacterFormat Format{};
  std::string IconName{};
};

/// Resolves the tags of a text (docs/stage.md lists them). Tags need not be closed, nor be closed in order; whatever is
/// not a known tag stays in the text.
std::vector<RichCharacter> ParseMarkup(std::string_view text, const TextStyle& style);

/// The text as it is read, without its tags and icons.
std::string StripMarkup(std::string_view text);

}  // namespace Trovane
