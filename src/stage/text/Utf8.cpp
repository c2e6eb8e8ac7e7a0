/*
 * Converts between UTF-8 bytes and code points, one character at a time, and tells which
 * characters allow line breaks without spaces; malformed bytes give `Replacement` instead of an
 * error.
 */
#include "stage/text/Utf8.h"

#include <bit>

namespace Trovane::Utf8 {

char32_t PopFront(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return Replacement;
  char32_t code = lead & (0x7fu >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and is read next as the start of its own
    // character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
    code = code << 6 | static_cast<char32_t>(text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return code <= 0x10ffff ? code : Replacement;
}

std::u32string Decode(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes += PopFront(text);
  return codes;
}

std::string Encode(std::u32string_view text) {
  std::string bytes;
  for (const char32_t code : text) {
    const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // The high ones of the lead byte count the bytes: for 0x3042 `tail` is 2, 0xff80 >> 2 ends in
    // 0xe0, and the top bits add 3 to make 0xe3.
    bytes += static_cast<char>(tail == 0 ? code : 0xff80u >> tail | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
  }
  return bytes;
}

bool IsIdeographic(char32_t code) {
  constexpr char32_t KoreanLettersFirst = 0x3130;
  constexpr char32_t KoreanLettersLast = 0x318f;
  // These lie within the first range below, so they have to be ruled out before it.
  if (code >= KoreanLettersFirst && code <= KoreanLettersLast) return false;
  return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xfaff) ||
         (code >= 0xff00 && code <= 0xffef) || code >= 0x20000;
}

std::string Initials(std::string_view text) {
  std::u32string initials;
  bool isWordStart = true;
  while (!text.empty()) {
    const char32_t code = PopFront(text);
    if (isWordStart && code != ' ') initials += code;
    isWordStart = code == ' ';
  }
  return Encode(initials);
}

}  // namespace Trovane::Utf8
