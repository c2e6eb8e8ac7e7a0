#pragma once

#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Trovane {

using Vec2 = glm::vec2;

/// The area that every window shows, in canvas units. Its centre is the origin and y points up.
inline constexpr Vec2 CanvasSize{1280, 720};

/// Places on a rectangle, as fractions of its size measured from its centre.
namespace Align {
inline constexpr Vec2 TopLeft{-0.5f, 0.5f};
inline constexpr Vec2 Top{0, 0.5f};
inline constexpr Vec2 TopRight{0.5f, 0.5f};
inline constexpr Vec2 Left{-0.5f, 0};
inline constexpr Vec2 Center{0, 0};
inline constexpr Vec2 Right{0.5f, 0};
inline constexpr Vec2 BottomLeft{-0.5f, -0.5f};
inline constexpr Vec2 Bottom{0, -0.5f};
inline constexpr Vec2 BottomRight{0.5f, -0.5f};
}  // namespace Align

/// The unit vector at an angle counted anticlockwise from the x axis.
inline Vec2 UnitVector(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

/// A size or a count of whole pixels.
struct PixelSize {
  int Width = 0;
  int Height = 0;

  auto operator<=>(const PixelSize&) const = default;
};

struct Rect {
  Vec2 Min{0, 0};
  Vec2 Max{0, 0};

  static Rect Around(Vec2 center, Vec2 size) {
    return {{center.x - size.x / 2, center.y - size.y / 2}, {center.x + size.x / 2, center.y + size.y / 2}};
  }

  Vec2 Center() const { return {(Min.x + Max.x) / 2, (Min.y + Max.y) / 2}; }
  Vec2 Size() const { return {Max.x - Min.x, Max.y - Min.y}; }
  Vec2 Point(Vec2 align) const { return Center() + Size() * align; }
  bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
  bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
  bool Contains(const Rect& other) const { return Contains(other.Min) && Contains(other.Max); }
  bool Overlaps(const Rect& other) const {
    return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
  }
  Rect Grown(Vec2 margin) const { return {Min - margin, Max + margin}; }
  Rect Moved(Vec2 offset) const { return {Min + offset, Max + offset}; }
  Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
  Rect Including(Vec2 p) const {
    return {{std::fmin(Min.x, p.x), std::fmin(Min.y, p.y)}, {std::fmax(Max.x, p.x), std::fmax(Max.y, p.y)}};
  }

  bool operator==(const Rect&) const = default;
};

/// A map from one plane to another: the images of the two axes and of the origin.
struct Affine {
  Vec2 X{1, 0};
  Vec2 Y{0, 1};
  Vec2 Origin{0, 0};

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 axis = UnitVector(degrees);
    return {axis * scale.x, Perpendicular(axis) * scale.y, position};
  }

  Vec2 Turn(Vec2 v) const { return {X.x * v.x + Y.x * v.y, X.y * v.x + Y.y * v.y}; }
  Vec2 operator()(Vec2 p) const { return {X.x * p.x + Y.x * p.y + Origin.x, X.y * p.x + Y.y * p.y + Origin.y}; }
  Affine operator*(const Affine& inner) const { return {Turn(inner.X), Turn(inner.Y), (*this)(inner.Origin)}; }

  /// The smallest upright rectangle that holds the mapped one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around((*this)(rect.Center()), {std::abs(X.x * size.x) + std::abs(Y.x * size.y),
                                                 std::abs(X.y * size.x) + std::abs(Y.y * size.y)});
  }

  float Determinant() const { return X.x * Y.y - Y.x * X.y; }
  Vec2 Scale() const { return {std::hypot(X.x, X.y), std::hypot(Y.x, Y.y)}; }

  /// A map that squashes the plane flat has no inverse; it sends everything to the origin instead.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{Y.y, -X.y} / determinant, Vec2{-Y.x, X.x} / determinant};
    inverse.Origin = -inverse.Turn(Origin);
    return inverse;
  }
};

}  // namespace Trovane
