#pragma once

#include <string_view>

#include "stage/text/Fonts.h"

namespace Trovane {

/// Chinese, Japanese and Korean draw some of the characters they share differently, so the language picks the order
/// in which their fonts stand in for the characters that the game's own typeface lacks.
/// Each group is one family of ours, so no font is told by its name and none falls outside the five groups; and as
/// every label reads the order from the shared fonts, nothing needs applying again when a scene loads.
class FontFallbackOrder {
 public:
  /// By the exact code of the locale; any other than these four puts Latin and Cyrillic first.
  static Fonts::Priority GetPriority(std::string_view localeCode);
  static void Apply(Fonts& fonts, std::string_view localeCode) { fonts.SetPriority(GetPriority(localeCode)); }
};

}  // namespace Trovane
