#include "stage/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Trovane {

Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float sector) {
    const float k = std::fmod(sector + (hue - std::floor(hue)) * 6, 6.0f);
    return value * (1 - saturation * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f));
  };
  return {channel(5), channel(3), channel(1)};
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): from_chars reads no further than end
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
  if (text.size() == 6) return FromRgb(bits);
  return FromRgb(bits >> 8).WithAlpha(static_cast<float>(bits & 0xff) / 255);
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(R), byte(G), byte(B), byte(A));
}

}  // namespace Trovane
