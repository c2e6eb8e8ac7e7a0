/*
 * Builds the grid by walking up the left and right edges together and dividing the line between
 * them, then splits each cell into two triangles. Eight subdivisions give 81 vertices and 384
 * indices.
 */
#include "screens/common/CustomQuad.h"

#include <cstdint>
#include <stdexcept>

namespace Trovane {
namespace {

constexpr float SeenAlpha = 0.001F;

}  // namespace

void CustomQuad::Rebuild() {
  // Checked before anything is cleared, so a throw leaves the old mesh whole, and n is never zero
  // in the divisions below.
  if (Subdivisions < 1) throw std::invalid_argument("Subdivisions must be at least 1.");
  const auto n = static_cast<std::uint32_t>(Subdivisions);
  Vertices.clear();
  Indices.clear();
  Vertices.reserve(static_cast<std::size_t>(n + 1) * (n + 1));
  for (std::uint32_t row = 0; row <= n; ++row) {
    const float t = static_cast<float>(row) / static_cast<float>(n);
    const Vec2 left = BottomLeft + (TopLeft - BottomLeft) * t;
    const Vec2 right = BottomRight + (TopRight - BottomRight) * t;
    for (std::uint32_t column = 0; column <= n; ++column) {
      const float s = static_cast<float>(column) / static_cast<float>(n);
      Vertices.push_back({.Position = left + (right - left) * s, .Uv = {s, t}});
    }
  }
  Indices.reserve(static_cast<std::size_t>(6) * n * n);
  for (std::uint32_t row = 0; row < n; ++row) {
    for (std::uint32_t column = 0; column < n; ++column) {
      // With n = 8, row 1 and column 2 give corner 11, and 20 is the one above it.
      const std::uint32_t corner = row * (n + 1) + column;
      Indices.insert(Indices.end(), {corner, corner + n + 1, corner + 1, corner + n + 1, corner + n + 2, corner + 1});
    }
  }
}

void CustomQuad::Draw(Painter& painter) {
  if (Alpha > SeenAlpha) Mesh::Draw(painter);
}

}  // namespace Trovane
