#pragma once

#include <string>
#include <string_view>

namespace Trovane::Utf8 {

inline constexpr char32_t Replacement = 0xfffd;

/// Takes the first character off a text that is not empty. A malformed byte reads as `Replacement`.
char32_t PopFront(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

/// Chinese and Japanese are written without spaces and may break between any two characters. Korean is written in
/// words, and breaks only at its spaces.
bool IsIdeographic(char32_t code);

/// The first character of every piece between spaces: "Fae Major" gives "FM", "Большой Шлем" gives "БШ".
std::string Initials(std::string_view text);

}  // namespace Trovane::Utf8
