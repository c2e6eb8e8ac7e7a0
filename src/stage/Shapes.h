#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "stage/Node.h"
#include "stage/draw/Paint.h"

namespace Trovane {

/// A line through points, which may change in width and colour along its length.
class Line : public Node {
 public:
  explicit Line(std::vector<Vec2> points = {}, float width = 2, Color color = Color::White)
      : Points(std::move(points)), Width(width), StartColor(color) {}

  std::vector<Vec2> Points;
  float Width;
  Color StartColor;
  std::optional<float> EndWidth;
  std::optional<Color> EndColor;
  bool IsClosed = false;

 protected:
  void Draw(Painter& painter) override;
};

/// A tapering ribbon that stays behind on the canvas wherever the node has lately been.
class Trail : public Node {
 public:
  Trail(float width, Color color, float seconds = 0.25f) : Width(width), HeadColor(color), Seconds(seconds) {}

  float Width;
  Color HeadColor;
  float Seconds;
  bool IsEmitting = true;

  /// Forgets the way so far; call it after moving the node in one leap.
  void Clear() { _marks.clear(); }

 protected:
  void LateUpdate() override;
  void OnDisable() override { Clear(); }
  void Draw(Painter& painter) override;

 private:
  struct Mark {
    Vec2 World{0, 0};
    double Time = 0;
  };

  std::deque<Mark> _marks;
};

/// A filled and outlined shape. Its whole edge must be in sight of the mean of its points, as a blob's or a star's is.
class Polygon : public Node {
 public:
  explicit Polygon(std::vector<Vec2> points = {}, Color fill = Color::White, Halo outline = {})
      : Points(std::move(points)), Fill(fill), Outline(outline) {}

  std::vector<Vec2> Points;
  Color Fill;
  Halo Outline;

 protected:
  void Draw(Painter& painter) override;
};

/// Triangles, coloured by their corners and, if one is named, by a picture that is rasterised at the mesh's width.
class Mesh : public Node {
 public:
  std::vector<MeshVertex> Vertices;
  std::vector<std::uint32_t> Indices;
  std::string PictureName;

 protected:
  void Draw(Painter& painter) override;

 private:
  RasterSize _raster;
};

/// Draws whatever its function paints: for star fields, graphs and pips, which need no node apiece.
class Drawing : public Node {
 public:
  explicit Drawing(std::function<void(Painter&)> paint) : _paint(std::move(paint)) {}

 protected:
  void Draw(Painter& painter) override { _paint(painter); }

 private:
  std::function<void(Painter&)> _paint;
};

/// The point of a cubic Bézier curve at `t`, from 0 to 1.
Vec2 Bezier(Vec2 start, Vec2 startHandle, Vec2 endHandle, Vec2 end, float t);

/// A smooth closed curve through the points, with `steps` points for each of them.
std::vector<Vec2> SmoothLoop(std::span<const Vec2> points, int steps = 6);

}  // namespace Trovane
