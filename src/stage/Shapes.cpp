/*
 * Draws lines, fading trails, filled polygons and meshes by turning their points into strokes and
 * triangles for the painter, and computes smooth curves as lists of points. A trail works in two
 * steps: LateUpdate expires old marks and records new ones, and Draw thins and fades them by age.
 */
#include "stage/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "stage/Stage.h"
#include "stage/draw/Painter.h"

namespace Trovane {

void Line::Draw(Painter& painter) {
  if (Points.size() < 2) return;
  std::vector<StrokePoint> stroke;
  stroke.reserve(Points.size());
  for (const Vec2 point : Points) {
    // The stroke's size is the index of the point about to be added, so three points get t = 0,
    // 0.5 and 1.
    const float t = static_cast<float>(stroke.size()) / static_cast<float>(Points.size() - 1);
    stroke.push_back(
        {point, std::lerp(Width, EndWidth.value_or(Width), t), StartColor.Mixed(EndColor.value_or(StartColor), t)});
  }
  painter.Stroke(stroke, IsClosed);
}

void Trail::LateUpdate() {
  constexpr float ShortestStep = 1;
  const double now = Clock().Time();
  while (!_marks.empty() && now - _marks.front().Time >= Seconds) _marks.pop_front();
  // Marks are kept in world space, so that they stay where they were left as the node moves on.
  const Vec2 here = ToWorld({0, 0});
  if (IsEmitting && (_marks.empty() || glm::distance(_marks.back().World, here) >= ShortestStep)) {
    _marks.push_back({here, now});
  }
}

void Trail::Draw(Painter& painter) {
  std::vector<StrokePoint> stroke;
  for (const Mark& mark : _marks) {
    const float freshness = 1 - static_cast<float>(Clock().Time() - mark.Time) / Seconds;
    stroke.push_back({mark.World, Width * freshness, HeadColor.Faded(freshness)});
  }
  painter.SetTransform({});
  painter.Stroke(stroke);
}

void Polygon::Draw(Painter& painter) {
  const auto count = static_cast<std::uint32_t>(Points.size());
  if (count < 3) return;
  // Triangles have jagged edges, so a shape without an outline gets a hairline of its own colour.
  const Halo edge = Outline.IsVisible() ? Outline : Halo{Fill.Faded(Fill.A), 1 / painter.Density()};
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<StrokePoint> stroke;
  for (std::uint32_t i = 0; i < count; ++i) {
    vertices.push_back({.Position = Points[i], .Color = Fill});
    // A fan around the mean, whose index is count because it is added last; a square gives (4, 0,
    // 1) up to (4, 3, 0). The fill matches the outline only if the mean has a clear view of every
    // edge.
    indices.insert(indices.end(), {count, i, (i + 1) % count});
    stroke.push_back({Points[i], edge.Width, edge.Color});
  }
  const Vec2 mean = std::accumulate(Points.begin(), Points.end(), Vec2{0, 0}) / static_cast<float>(count);
  vertices.push_back({.Position = mean, .Color = Fill});
  painter.Triangles(vertices, indices);
  painter.Stroke(stroke, true);
}

void Mesh::Draw(Painter& painter) {
  // The maximum below needs at least one index.
  if (Indices.empty()) return;
  if (Indices.size() % 3 != 0 || std::ranges::max(Indices) >= Vertices.size()) {
    throw std::logic_error("A mesh's indices do not match its vertices");
  }
  if (PictureName.empty()) return painter.Triangles(Vertices, Indices);

  // A mesh that wobbles would never settle on one size, so its width is taken in coarse steps.
  constexpr float WidthStep = 32;
  const auto [left, right] =
      std::ranges::minmax(Vertices, {}, [](const MeshVertex& vertex) { return vertex.Position.x; });
  const auto pixels = [width = right.Position.x - left.Position.x](float density) {
    // A width of 100 at density 1.5 is 150 pixels, rounded up to 160.
    return static_cast<int>(std::ceil(width * density / WidthStep) * WidthStep);
  };
  painter.Triangles(Vertices, Indices, &GetStage().Art().Get(PictureName),
                    _raster.Follow(pixels(painter.Density()), pixels(painter.CanvasDensity())));
}

Vec2 Bezier(Vec2 start, Vec2 startHandle, Vec2 endHandle, Vec2 end, float t) {
  const float u = 1 - t;
  return u * u * u * start + 3 * u * u * t * startHandle + 3 * u * t * t * endHandle + t * t * t * end;
}

std::vector<Vec2> SmoothLoop(std::span<const Vec2> points, int steps) {
  std::vector<Vec2> curve;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto at = [&](std::size_t ahead) { return points[(i + ahead) % points.size()]; };
    // A sixth of the way between a point's two neighbours gives both segments that meet there the
    // same direction, so the curve passes through the point without a kink.
    const Vec2 startHandle = at(0) + (at(1) - at(points.size() - 1)) / 6.0f;
    const Vec2 endHandle = at(1) - (at(2) - at(0)) / 6.0f;
    // Stops short of t = 1, since that point opens the next segment; 4 points with 8 steps give
    // 32.
    for (int step = 0; step < steps; ++step) {
      curve.push_back(
          Bezier(at(0), startHandle, endHandle, at(1), static_cast<float>(step) / static_cast<float>(steps)));
    }
  }
  return curve;
}

}  // namespace Trovane
