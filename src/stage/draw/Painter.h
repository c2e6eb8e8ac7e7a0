#pragma once

#include <cstdint>
#include <span>

#include "stage/Color.h"
#include "stage/Geometry.h"
#include "stage/draw/Paint.h"

namespace Trovane {

class Fonts;
class Renderer;
struct AtlasRegion;
struct Glyph;
struct Picture;
struct Vertex;

/// Draws in the coordinates of one node, with the tint, effects and clipping that the node has inherited.
class Painter {
 public:
  Painter(Renderer& renderer, Fonts& fonts, const Affine& canvasToPixels);

  void SetState(const DrawState& state);

  /// The map from the coordinates being drawn in to the canvas. It starts as the node's own.
  const Affine& Transform() const { return _state.ToCanvas; }
  void SetTransform(const Affine& toCanvas);

  void Box(const Rect& rect, const PanelStyle& style);
  void Disc(Vec2 center, float radius, Color color, float softness = 0);
  void Stroke(std::span<const StrokePoint> points, bool isClosed = false);

  /// `pixelWidth` is the size to rasterise at; 0 means the size that the picture has on the screen while unscaled.
  void Sprite(const Picture& picture, const Rect& rect, Color color = Color::White, int pixelWidth = 0);
  void SpriteHalo(const Picture& picture, const Rect& rect, Halo halo, bool isSoft, int pixelWidth);

  /// Indices must lie within `vertices`. Without a picture the triangles have the colours of their corners.
  void Triangles(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
                 const Picture* picture = nullptr, int pixelWidth = 0);

  /// Draws a glyph, or its outline if `outline` is above 0, rasterised at `density` pixels to the unit.
  void Letter(const Glyph& glyph, Vec2 pen, Color color, float density, float outline = 0);

  /// False if the rectangle is off the screen or clipped away, so that nothing in it needs rasterising.
  bool CanShow(const Rect& rect) const { return _toPixels.Bounds(rect).Overlaps(_clip); }

  /// Pixels to a unit of the node being drawn, and to a canvas unit.
  float Density() const { return _density; }
  float CanvasDensity() const { return _canvasToPixels.X.x; }

 private:
  struct Shape;

  void DrawShape(const Rect& rect, const Shape& shape);
  void DrawRegion(const AtlasRegion& region, const Rect& rect, Color color, float slant = 0);
  const AtlasRegion& RegionOf(const Picture& picture, int pixelWidth, int haloRadius = 0, bool isSoft = false);
  Vertex MakeVertex(Color color) const;
  bool HasEffects() const;

  Renderer& _renderer;
  Fonts& _fonts;
  Affine _canvasToPixels;
  DrawState _state;
  Affine _toPixels;
  Rect _clip;
  float _density = 1;
};

}  // namespace Trovane
