/*
 * Keeps one colour code for each rarity and gives it out either as text or parsed into channels
 * between 0 and 1. Both getters read the same table, so the two forms agree.
 */
#include <charconv>
#include <stdexcept>

#include "rules/encounter/ContentGetter.h"

namespace Trovane::ContentGetter {
namespace {

std::string_view RarityCode(Rarity rarity) {
  switch (rarity) {
    case Rarity::Uncommon: return "1ACB68";
    case Rarity::Rare: return "CA47BA";
    case Rarity::Legendary:
    case Rarity::Power: return "E58D07";
    case Rarity::Warped:
    case Rarity::Astral: return "C01E20";
    default: return "767D5A";
  }
}

// Every digit must parse: from_chars stops at the first character that is not hexadecimal, so "1G"
// throws, while "FF" gives 255 / 255 = 1.
float Channel(std::string_view digits) {
  unsigned byte = 0;
  const char* const end = digits.data() + digits.size();
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): from_chars reads no further than end
  if (std::from_chars(digits.data(), end, byte, 16).ptr != end) {
    throw std::invalid_argument("Not a hexadecimal number: " + std::string(digits));
  }
  return static_cast<float>(byte) / 255;
}

}  // namespace

Rgba FromHex(std::string_view hex) {
  if (hex.size() < 6) throw std::invalid_argument("Needs a string with a length of at least 6");
  const auto channel = [hex](std::size_t index) { return Channel(hex.substr(2 * index, 2)); };
  // Alpha needs a full eight characters; with six or seven it is 1, and a seventh is ignored.
  return {channel(0), channel(1), channel(2), hex.size() > 7 ? channel(3) : 1};
}

Rgba GetRarityTextColor(Rarity rarity) { return FromHex(RarityCode(rarity)); }

std::string GetRarityHex(Rarity rarity) { return "#" + std::string(RarityCode(rarity)); }

}  // namespace Trovane::ContentGetter
