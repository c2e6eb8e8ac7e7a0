/*
 * Paints a mesh of blended colours and then the stars over it. A new seed or a random request
 * yields a pick, whose background chooses the clouds and whose overlay seeds the stars. The stars
 * are scattered at once, but the mesh is only marked stale, and the next Draw weaves it, as it
 * does after a change of size.
 */
#include "screens/common/BackgroundController.h"

#include <array>
#include <cmath>
#include <utility>

#include "rules/core/DataManager.h"
#include "rules/core/Random.h"
#include "rules/shell/Backdrop.h"
#include "screens/common/Theme.h"
#include "stage/Stage.h"
#include "stage/draw/Painter.h"

namespace Trovane {
namespace {

/// A soft patch of colour; its opacity is that at its centre.
struct Cloud {
  Vec2 Center;
  Vec2 Reach;
  Color Light;
};

constexpr Color Violet = Palette::ChronoShade.WithAlpha(0.46F);
constexpr Color Blue = Palette::AttackShade.WithAlpha(0.36F);
constexpr Color Rose = (0xc93080_rgb).WithAlpha(0.3F);
constexpr Color Teal = (0x22b8a0_rgb).WithAlpha(0.26F);

constexpr std::array<Cloud, 2> Backgrounds[] = {
    {{{{-290, 110}, {290, 220}, Violet}, {{330, -150}, {300, 190}, Blue}}},
    {{{{340, 130}, {330, 220}, Rose}, {{-320, -120}, {320, 220}, Violet}}},
    {{{{-360, -110}, {340, 210}, Teal}, {{280, 150}, {320, 200}, Violet}}},
    {{{{-300, 160}, {360, 190}, Blue}, {{340, -140}, {300, 220}, Rose}}},
};

constexpr int BackgroundCount = static_cast<int>(std::size(Backgrounds));
constexpr int OverlayCount = 8;
constexpr int StarCount = 70;
constexpr Color StarLights[] = {0xf4f0ff_rgb, 0xf4f0ff_rgb, 0xb5abe6_rgb, 0xa8e8fa_rgb, 0xffe9a8_rgb};
constexpr std::uint32_t MeshColumns = 24;
constexpr std::uint32_t MeshRows = 16;
/// Window widths a second, for a star of radius 1. Larger ones are nearer, and drift faster.
constexpr double DriftSpeed = 0.002;

Color ColorOfSpace(Vec2 point, float height, const std::array<Cloud, 2>& clouds) {
  Color color = Palette::SpaceBottom.Mixed(Palette::SpaceTop, height);
  for (const Cloud& cloud : clouds) {
    // Distance is counted in reaches, so a cloud is an ellipse: full strength at its centre, and
    // about 0.37 of that one reach away along either axis.
    const Vec2 away = (point - cloud.Center) / cloud.Reach;
    color = color.Mixed(cloud.Light.WithAlpha(1), cloud.Light.A * std::exp(-glm::dot(away, away)));
  }
  return color;
}

}  // namespace

BackgroundController::BackgroundController() {
  FillingScreen();
  Order = -1;
  for (std::uint32_t row = 0; row < MeshRows; ++row) {
    for (std::uint32_t column = 0; column < MeshColumns; ++column) {
      // Corners are numbered row by row, 25 to a row, in the order in which WeaveNebula adds them.
      // The cell at row 1, column 2 has low = 27 and high = 52. The numbering does not depend on
      // the window, so the indices are built just once.
      const std::uint32_t low = row * (MeshColumns + 1) + column;
      const std::uint32_t high = low + MeshColumns + 1;
      _indices.insert(_indices.end(), {low, high, low + 1, high, high + 1, low + 1});
    }
  }
  FollowSeed();
}

void BackgroundController::FollowSeed() {
  const int seed = DataManager::LoggerDataSO().CurrentSeed;
  if (std::exchange(_seed, seed) == seed) return;
  Show(Backdrop::ForCurrentSeed(BackgroundCount, OverlayCount));
}

// The seed on record stays as it was, so FollowSeed keeps this random look until the seed changes.
void BackgroundController::SetRandomBackground() {
  Random random(static_cast<int>(GetStage().CosmeticRandom(0, 1e6)));
  Show(Backdrop::PickWith(random, BackgroundCount, OverlayCount));
}

void BackgroundController::Show(const Backdrop::Pick& pick) {
  _background = pick.Background;
  // No window with an area matches this size, so the next Draw weaves the mesh in the new colours.
  _wovenSize = {0, 0};
  ScatterStars(pick.Overlay);
}

void BackgroundController::ScatterStars(int overlay) {
  // Seeding with the overlay gives the same stars for the same number.
  Random random(overlay);
  const auto share = [&] { return static_cast<float>(random.NextDouble()); };
  _stars.clear();
  for (std::size_t index = 0; index < StarCount; ++index) {
    // Braced values are evaluated in order, so reordering these draws would change every sky. The
    // fourth power keeps most stars small: a share of 0.5 gives a radius of 0.9, against a limit
    // of 2.4.
    _stars.push_back({.Place = {share(), share()},
                      .Radius = 0.8F + 1.6F * std::pow(share(), 4.0F),
                      .Phase = 7 * share(),
                      .Light = StarLights[index % std::size(StarLights)]});
  }
}

void BackgroundController::WeaveNebula() {
  _wovenSize = Size();
  _vertices.clear();
  for (std::uint32_t row = 0; row <= MeshRows; ++row) {
    for (std::uint32_t column = 0; column <= MeshColumns; ++column) {
      const Vec2 share = Vec2{column, row} / Vec2{MeshColumns, MeshRows};
      const Vec2 point = (share - 0.5F) * (_wovenSize + 4.0F);  // The smoothed edge falls outside the window.
      _vertices.push_back({.Position = point, .Color = ColorOfSpace(point, share.y, Backgrounds[_background])});
    }
  }
}

void BackgroundController::Draw(Painter& painter) {
  if (Size() != _wovenSize) WeaveNebula();
  painter.Triangles(_vertices, _indices);

  const double time = Clock().RealTime();
  for (const Star& star : _stars) {
    // The remainder brings a star back at the opposite edge. One of radius 2 crosses the window in
    // 250 seconds.
    const Vec2 place{std::fmod(star.Place.x + time * star.Radius * DriftSpeed, 1), star.Place.y};
    // Swings between 0.25 and 0.85, so no star goes out entirely.
    const auto twinkle = static_cast<float>(0.55 + 0.3 * std::sin(1.3 * time + star.Phase));
    painter.Disc((place - 0.5F) * _wovenSize, star.Radius, star.Light.WithAlpha(twinkle));
  }
}

}  // namespace Trovane
