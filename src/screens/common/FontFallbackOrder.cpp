/*
 * Turns a locale code into an order of all five font groups: the language's own script leads,
 * Latin and Cyrillic follow, and the remaining groups fill in whatever characters those two lack.
 */
#include "screens/common/FontFallbackOrder.h"

namespace Trovane {

Fonts::Priority FontFallbackOrder::GetPriority(std::string_view localeCode) {
  using enum FontGroup;
  if (localeCode == "ja") return {Japanese, LatinCyrillic, SimplifiedChinese, TraditionalChinese, Korean};
  if (localeCode == "zh-Hans") return {SimplifiedChinese, LatinCyrillic, TraditionalChinese, Japanese, Korean};
  if (localeCode == "zh-TW") return {TraditionalChinese, LatinCyrillic, SimplifiedChinese, Japanese, Korean};
  if (localeCode == "ko") return {Korean, LatinCyrillic, Japanese, SimplifiedChinese, TraditionalChinese};
  return {LatinCyrillic, Japanese, SimplifiedChinese, TraditionalChinese, Korean};
}

}  // namespace Trovane
