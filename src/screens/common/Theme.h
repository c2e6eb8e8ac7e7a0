#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "rules/core/Rarity.h"
#include "stage/Node.h"
#include "stage/text/TextStyle.h"

namespace Trovane {

namespace Palette {
inline constexpr Color SpaceTop = 0x0b0824_rgb;
inline constexpr Color SpaceBottom = 0x2a1459_rgb;
inline constexpr Color PanelTop = 0x2b2360_rgb;
inline constexpr Color PanelBottom = 0x1c1645_rgb;
inline constexpr Color Border = 0x4a3f8f_rgb;
inline constexpr Color BrightBorder = 0x6a5cc0_rgb;
inline constexpr Color Tile = 0x3b3370_rgb;
inline constexpr Color Ink = 0x140f2d_rgb;
inline constexpr Color Text = 0xf4f0ff_rgb;
inline constexpr Color Quiet = 0xb5abe6_rgb;
inline constexpr Color Attack = 0x55d6f5_rgb;
inline constexpr Color AttackShade = 0x2b92d6_rgb;
inline constexpr Color Danger = 0xff5d6c_rgb;
inline constexpr Color DangerShade = 0xc93060_rgb;
inline constexpr Color Gold = 0xffd75e_rgb;
inline constexpr Color GoldShade = 0xff9d42_rgb;
inline constexpr Color Budge = 0x7be86a_rgb;
inline constexpr Color BudgeShade = 0x3fb45f_rgb;
inline constexpr Color Chrono = 0xb98bff_rgb;
inline constexpr Color ChronoShade = 0x7a4fd6_rgb;
}  // namespace Palette

namespace Look {

inline constexpr PanelStyle Plate{.Fill = Palette::PanelTop,
                                  .FillBottom = Palette::PanelBottom,
                                  .Radius = 16,
                                  .Border = 2,
                                  .BorderColor = Palette::Border,
                                  .Shadow = Palette::Ink.WithAlpha(0.7F)};
/// A dark hollow in a plate, for numbers and pictures.
inline constexpr PanelStyle Well{.Fill = Palette::Ink.WithAlpha(0.85F), .Radius = 10};
inline constexpr PanelStyle EmptySlot{
    .Fill = Palette::Tile.WithAlpha(0.22F), .Radius = 10, .Border = 2, .BorderColor = Palette::Border};
inline constexpr PanelStyle Note{.Fill = 0x110c2a_rgb,
                                 .Radius = 12,
                                 .Border = 2,
                                 .BorderColor = 0xcfc8f2_rgb,
                                 .Shadow = Color::Black.WithAlpha(0.45F)};

constexpr PanelStyle Bordered(PanelStyle style, Color color, float width = 3) {
  style.BorderColor = color;
  style.Border = width;
  return style;
}

constexpr PanelStyle Disc(Color fill) { return {.Fill = fill, .Radius = 999}; }

/// A ring of light round something that is lit or chosen.
constexpr PanelStyle Ring(Color color, float radius = 12) {
  return {.Fill = color.WithAlpha(0.12F), .Radius = radius, .Border = 3, .BorderColor = color};
}

constexpr PanelStyle Light(Color color, float softness) { return {.Fill = color, .Radius = 999, .Softness = softness}; }

inline constexpr TextStyle Body{.Size = 18, .MinSize = 15};
inline constexpr TextStyle Prose{.Size = 18, .Align = Align::TopLeft};
inline constexpr TextStyle Quiet{.Size = 16, .Color = Palette::Quiet, .MinSize = 15};
inline constexpr TextStyle Caption{.Size = 17, .Color = Palette::Quiet, .Bold = true, .MinSize = 15};
inline constexpr TextStyle Heading{.Size = 24, .Bold = true, .MinSize = 15, .LineHeight = 1.15F};
inline constexpr TextStyle Title{
    .Size = 40, .Color = Palette::Gold, .Bold = true, .MinSize = 20, .LineHeight = 1.15F, .Outline = {Palette::Ink, 4}};
inline constexpr TextStyle Number{.Size = 24, .Bold = true, .MinSize = 12, .Wraps = false, .LineHeight = 1.1F};
/// For text that lies straight on the scene.
inline constexpr TextStyle Floating{.Size = 26, .Bold = true, .Wraps = false, .Outline = {Palette::Ink, 3.5F}};

/// Bright enough to read on a panel.
Color OfRarity(Rarity rarity);

}  // namespace Look

/// What lies over what, within a scene.
namespace Layers {
inline constexpr int Effects = 10;
inline constexpr int Modal = 20;
inline constexpr int Tip = 30;
inline constexpr int Pause = 40;
inline constexpr int Tooltip = 50;
}  // namespace Layers

/// The name of an enumeration member's picture, such as "invaders/Blob".
template <NamedEnum E>
std::string PictureIn(std::string_view family, E member) {
  return fmt::format("{}/{}", family, member);
}

/// Swells and settles, from a scale of 1.
void Bump(Node& node, float amount = 0.2F, float seconds = 0.25F);
/// Grows from nothing with a little overshoot.
Tween PopIn(Node& node, float seconds = 0.3F);
/// Hovers gently for ever about where it is now.
void Drift(Node& node, float height, float seconds);
/// A puff of sparks that cleans up after itself.
void Sparkle(Node& parent, Vec2 position, Color color, int count = 14, float speed = 220);

}  // namespace Trovane
