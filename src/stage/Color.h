#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Trovane {

/// Red, green, blue and opacity, each from 0 to 1. Write one as `0xffd75e_rgb`.
struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  static const Color White;
  static const Color Black;
  static const Color Clear;

  static constexpr Color FromRgb(std::uint32_t rgb) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0)};
  }

  /// All three run from 0 to 1; the hue wraps around.
  static Color FromHsv(float hue, float saturation, float value);

  /// Reads "rrggbb" or "rrggbbaa", with or without a leading "#".
  static std::optional<Color> Parse(std::string_view text);

  /// "#rrggbbaa", ready for a colour tag.
  std::string ToHex() const;

  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  constexpr Color Faded(float factor) const { return {R, G, B, A * factor}; }
  constexpr Color Mixed(Color to, float t) const {
    return {R + (to.R - R) * t, G + (to.G - G) * t, B + (to.B - B) * t, A + (to.A - A) * t};
  }
  constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

consteval Color operator""_rgb(unsigned long long rgb) { return Color::FromRgb(static_cast<std::uint32_t>(rgb)); }

}  // namespace Trovane
