/*
 * Turns boxes, strokes, pictures and letters, given in a node's coordinates, into vertices in
 * pixels and hands them to the renderer. SetState comes before the drawing of a node: it fixes the
 * clip, tint and effects, and SetTransform then derives the pixel map and density that the other
 * methods rely on. Boxes, discs and strokes describe their edges in the vertices and leave the
 * smoothing to the shader. Pictures and letters are rasterised on first use, kept in the atlas
 * under a key made of all that shapes their pixels, and drawn as textured quads.
 */
#include "stage/draw/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "stage/draw/Pictures.h"
#include "stage/draw/Renderer.h"
#include "stage/text/Fonts.h"

namespace Trovane {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2. The corners must go round the
// quad in order, as Corners gives them.
constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};
// In pixels, for the longer side of a picture. Letters stop at a quarter of it, 1024.
constexpr int LargestRaster = 4096;
// The keys below keep eight bits for a halo, and PictureKey spends one of them on softness, so a
// radius must fit in seven.
constexpr int LargestHalo = 127;
constexpr float ItalicSlant = 0.2f;

/// The width over which a crisp edge is smoothed.
constexpr float EdgePixels = 1.5f;

/// A box with an inside of more square canvas units than this is drawn as a rim around a plain fill.
constexpr float LargeInside = 40'000;

/// Rounds halves up, as `std::lround` does for these positive values, without its call: a float's fraction is exact,
/// and this runs eight times for every corner drawn.
std::uint8_t ToByte(float channel) {
  if (channel <= 0) return 0;
  if (channel >= 1) return 255;
  const float scaled = channel * 255;
  const int whole = static_cast<int>(scaled);
  return static_cast<std::uint8_t>(scaled - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole);
}

/// With premultiplied colours, light that covers nothing is simply a colour without opacity.
Bitmap::Pixel Premultiply(Color color, bool isAdditive) {
  return {ToByte(color.R * color.A), ToByte(color.G * color.A), ToByte(color.B * color.A),
          ToByte(isAdditive ? 0 : color.A)};
}

std::array<Vec2, 4> Corners(const Rect& rect) {
  return {rect.Min, Vec2{rect.Max.x, rect.Min.y}, rect.Max, Vec2{rect.Min.x, rect.Max.y}};
}

/// Stretches the dashes a little, so that a whole number of them goes round each quarter of the box.
float DashesPerUnit(Vec2 halfSize, float radius, float dash) {
  if (dash <= 0) return 0;
  // Every rounded corner replaces two straight pieces of one radius each by an arc of pi / 2
  // radii. For half sizes 50 and 30 without rounding, the quarter is 80; a dash of 15 then goes in
  // 5 times, stretched to 16, and the result is 5 / 160, one over a dash and a gap.
  const float quarter = halfSize.x + halfSize.y - radius * (2 - std::numbers::pi_v<float> / 2);
  return std::max(std::round(quarter / dash), 1.0f) / (2 * quarter);
}

/// The way from a point of a stroke to its left edge, for a half width of 1. Sharp corners are cut short.
Vec2 Mitre(Vec2 before, Vec2 here, Vec2 after) {
  // Normalising a zero vector would give NaN. Zero occurs at the ends of an open stroke, where a
  // neighbour is the point itself, and where points coincide.
  const auto heading = [](Vec2 v) { return v == Vec2{0, 0} ? v : glm::normalize(v); };
  const Vec2 in = heading(here - before);
  const Vec2 out = heading(after - here);
  const Vec2 along = heading(in + out);
  // A right angle gives a length of about 1.41, which keeps the stroke's width even round the
  // corner. The floor of 0.5 limits it to 2. At an open end one of the dot products is 0 and the
  // other 1, so the larger one counts.
  return Perpendicular(along) / std::max({glm::dot(along, in), glm::dot(along, out), 0.5f});
}

// Softness takes bit 0, the halo radius bits 1 to 7, the width the bits from 8 and the Id those
// from 24. Bit 63 stays clear, which keeps pictures apart from glyphs.
std::uint64_t PictureKey(const Picture& picture, int width, int haloRadius, bool isSoft) {
  return std::uint64_t{picture.Id} << 24 | static_cast<std::uint64_t>(width << 8 | haloRadius << 1 | isSoft);
}

// Bit 63 marks a glyph. The slant is not part of the key, as Letter leans the quad instead, and
// neither is the oversampling, which follows from the size and outline.
std::uint64_t GlyphKey(const Glyph& glyph, int size, int outline) {
  return std::uint64_t{1} << 63 | static_cast<std::uint64_t>(glyph.Face) << 48 | std::uint64_t{glyph.Code} << 24 |
         static_cast<std::uint64_t>(size << 8 | outline);
}

}  // namespace

// One layer of a box, with all lengths in the node's units. Box and Disc fill it by position, so
// the order of the fields matters.
struct Painter::Shape {
  Color Top{};
  Color Bottom{};
  float Radius = 0;
  float Softness = 0;
  float Border = 0;
  Color BorderColor = Color::Clear;
  float Dash = 0;
};

Painter::Painter(Renderer& renderer, Fonts& fonts, const Affine& canvasToPixels)
    : _renderer(renderer), _fonts(fonts), _canvasToPixels(canvasToPixels) {}

void Painter::SetState(const DrawState& state) {
  _state = state;
  // Mapping just two corners is enough only while the canvas map neither turns nor flips;
  // otherwise Min and Max would no longer be the lower and upper corners.
  _clip = {_canvasToPixels(state.Clip.Min), _canvasToPixels(state.Clip.Max)};
  _renderer.SetRoundClip(_canvasToPixels(state.RoundClipCentre), state.RoundClipRadius * _canvasToPixels.Scale().x);
  SetTransform(state.ToCanvas);
}

// Changes only the coordinates; the clip, tint and effects of the last SetState stay in force.
void Painter::SetTransform(const Affine& toCanvas) {
  _state.ToCanvas = toCanvas;
  _toPixels = _canvasToPixels * toCanvas;
  const Vec2 scale = _toPixels.Scale();
  // The larger scale counts when the two differ. The floor keeps the divisions by density finite
  // for a node that is scaled down to nothing.
  _density = std::max(std::max(scale.x, scale.y), 1e-3f);
}

void Painter::Box(const Rect& rect, const PanelStyle& style) {
  if (rect.IsEmpty()) return;
  // Layers go from back to front: shadow, lip, face. The shadow is cast by the lip's rectangle,
  // since that is the lowest part of the box.
  const Rect lip = rect.Moved({0, -style.Lip});
  if (style.Shadow.A > 0) {
    DrawShape(lip.Moved(style.ShadowOffset), {style.Shadow, style.Shadow, style.Radius, style.ShadowBlur});
  }
  if (style.Lip > 0) {
    DrawShape(lip, {style.LipColor, style.LipColor, style.Radius, style.Softness, style.Border, style.BorderColor});
  }
  DrawShape(rect, {style.Fill, style.FillBottom.value_or(style.Fill), style.Radius, style.Softness, style.Border,
                   style.BorderColor, style.Dash});
}

void Painter::Disc(Vec2 center, float radius, Color color, float softness) {
  DrawShape(Rect::Around(center, {2 * radius, 2 * radius}), {color, color, radius, softness});
}

void Painter::DrawShape(const Rect& rect, const Shape& shape) {
  const bool hasFill = shape.Top.A > 0 || shape.Bottom.A > 0;
  const bool hasBorder = shape.Border > 0 && shape.BorderColor.A > 0;
  if (rect.IsEmpty() || !(hasFill || hasBorder)) return;

  const Vec2 center = rect.Center();
  const Vec2 half{rect.Max.x - center.x, rect.Max.y - center.y};
  // In the node's units: at a density of 2, a crisp edge is smoothed over 0.75 units.
  const float blur = std::max(shape.Softness, EdgePixels / _density);
  Vertex model = MakeVertex(shape.Top);
  model.HalfSize = half;
  // Caps the radius at half the shorter side, which is what turns an oversized radius into a pill
  // or disc.
  model.Radius = std::min(shape.Radius, std::min(half.x, half.y));
  model.Sharpness = 1 / blur;
  if (hasBorder) {
    model.Border = shape.Border;
    model.BorderColor = Premultiply(shape.BorderColor * _state.Tint, _state.Effects.IsAdditive);
    model.DashesPerUnit = DashesPerUnit(half, model.Radius, shape.Dash);
  }

  // Makes the four corners of a rectangle around the centre. Coord is the place relative to that
  // centre, by which the shader can tell how far a pixel is from the edge described in the model.
  const auto ring = [&](Vec2 reach) {
    std::array<Vertex, 4> vertices{model, model, model, model};
    const std::array corners = Corners({{-reach.x, -reach.y}, reach});
    for (std::size_t i = 0; i < 4; ++i) {
      vertices[i].Coord = corners[i];
      vertices[i].Position = _toPixels({center.x + corners[i].x, center.y + corners[i].y});
      if (shape.Top == shape.Bottom) continue;
      // Runs from 0 at the bottom to 1 at the top. The outer ring reaches past the box, so without
      // the clamp the gradient would overshoot its two colours.
      const float height = std::clamp(0.5f + corners[i].y / (2 * half.y), 0.0f, 1.0f);
      vertices[i].Fill = MakeVertex(shape.Bottom.Mixed(shape.Top, height)).Fill;
    }
    return vertices;
  };

  // The smoothing straddles the edge, so half of it needs room outside the box.
  const std::array outer = ring({half.x + blur / 2, half.y + blur / 2});
  // The rim holds the rounding, the border and the inner half of the blur, leaving plain fill
  // inside it. For 400 by 300 with radius 20 at density 1 the rim is 20.75 and the inside about
  // 92,700 square units, so it is split.
  const float rim = std::max(model.Radius, model.Border) + blur / 2;
  const Vec2 inside{half.x - rim, half.y - rim};
  // The test of x is needed because two negative sides would multiply to a positive area.
  if (inside.x <= 0 || 4 * inside.x * inside.y < LargeInside) {
    _renderer.Add(outer, QuadIndices, {.NeedsShape = true}, _clip);
    return;
  }
  const std::array inner = ring(inside);
  // Without a fill the middle is left out, and just the rim with the border is drawn.
  if (hasFill) _renderer.Add(inner, QuadIndices, {.NeedsShape = HasEffects()}, _clip);
  // Each side is a trapezium between two outer corners and the matching inner ones, so the four
  // meet along the diagonals without overlapping.
  for (std::size_t i = 0; i < 4; ++i) {
    const std::array side{outer[i], outer[(i + 1) % 4], inner[(i + 1) % 4], inner[i]};
    _renderer.Add(side, QuadIndices, {.NeedsShape = true}, _clip);
  }
}

void Painter::Stroke(std::span<const StrokePoint> points, bool isClosed) {
  const std::size_t count = points.size();
  if (count < 2) return;
  const auto at = [&](std::size_t i) -> const StrokePoint& { return points[i % count]; };

  // Each half of a segment is a piece of the edge of one huge box, measured in pixels, which smooths it for us.
  constexpr float Edge = 1000;
  // A rung is left edge, middle, right edge, so 0 to 2 belong to one end of the segment and 3 to 5
  // to the other. The halves meet on the middle line, from which the distance grows both ways.
  constexpr std::array<std::uint32_t, 12> SegmentIndices{0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4};
  const auto rung = [&](std::size_t i) {
    const StrokePoint& point = at(i);
    const Vec2 before = (i == 0 && !isClosed ? point : at(i + count - 1)).Position;
    const Vec2 after = (i + 1 == count && !isClosed ? point : at(i + 1)).Position;
    // A line thinner than a pixel is still drawn one pixel wide, but fainter: at a quarter of a
    // pixel, Faded gets 0.25.
    const float halfPixels = std::max(point.Width * _density / 2, 0.5f);
    const Vec2 side = Mitre(before, point.Position, after) * ((halfPixels + 1) / _density);
    Vertex model = MakeVertex(point.Color.Faded(std::min(point.Width * _density, 1.0f)));
    model.HalfSize = {Edge, Edge};
    model.Sharpness = 1 / EdgePixels;
    const auto place = [&](Vec2 offset, float beyondEdge) {
      model.Position = _toPixels(point.Position + offset);
      // A width of 4 at density 2 has a half width of 4 pixels. The middle then lies at 996 and
      // both sides at 1001, one pixel past the edge at 1000, which leaves room for the smoothing.
      model.Coord = {0, Edge + beyondEdge};
      return model;
    };
    return std::array{place(side, 1), place({0, 0}, -halfPixels), place(-side, 1)};
  };

  std::array from = rung(0);
  // A closed stroke takes one more step, in which the index wraps round to the first point.
  for (std::size_t i = 1; i < count + isClosed; ++i) {
    const std::array to = rung(i);
    _renderer.Add(std::array{from[0], from[1], from[2], to[0], to[1], to[2]}, SegmentIndices, {.NeedsShape = true},
                  _clip);
    from = to;
  }
}

void Painter::Sprite(const Picture& picture, const Rect& rect, Color color, int pixelWidth) {
  // Uses the density of the canvas and not of the node, so that a node that grows or shrinks does
  // not ask for a new raster at every size.
  if (pixelWidth == 0) pixelWidth = static_cast<int>(std::lround(rect.Size().x * CanvasDensity()));
  DrawRegion(RegionOf(picture, pixelWidth), rect, color);
}

void Painter::SpriteHalo(const Picture& picture, const Rect& rect, Halo halo, bool isSoft, int pixelWidth) {
  if (!halo.IsVisible() || rect.IsEmpty() || pixelWidth <= 0) return;
  const float density = static_cast<float>(pixelWidth) / rect.Size().x;
  const int radius = std::clamp(static_cast<int>(std::lround(halo.Width * density)), 1, LargestHalo);
  // Halo adds radius + 1 pixels on every side, and the rectangle must grow by as much to stay
  // aligned. For 50 units at 100 pixels, a halo 3 wide has radius 6 and a margin of 3.5 units.
  const Vec2 margin(static_cast<float>(radius + 1) / density);
  DrawRegion(RegionOf(picture, pixelWidth, radius, isSoft), rect.Grown(margin), halo.Color);
}

void Painter::Triangles(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
                        const Picture* picture, int pixelWidth) {
  // Unlike in Sprite, a width of 0 is not replaced by the size on the screen: RegionOf would raise
  // it to a single pixel. Pass a real width along with a picture.
  const AtlasRegion region = picture ? RegionOf(*picture, pixelWidth) : AtlasRegion{};
  std::vector<Vertex> corners;
  corners.reserve(vertices.size());
  for (const MeshVertex& vertex : vertices) {
    Vertex& corner = corners.emplace_back(MakeVertex(vertex.Color));
    corner.Position = _toPixels(vertex.Position);
    if (picture) {
      // Mesh coordinates run upwards, while Uv.Min is the top of the region, so y is turned over.
      corner.Coord = glm::mix(region.Uv.Min, region.Uv.Max, Vec2{vertex.Uv.x, 1 - vertex.Uv.y});
    } else {
      // The centre of a box, where the shader gives the plain fill.
      corner.HalfSize = {10, 10};
      corner.Sharpness = 1;
    }
  }
  _renderer.Add(corners, indices, {region.Texture, HasEffects()}, _clip);
}

void Painter::Letter(const Glyph& glyph, Vec2 pen, Color color, float density, float outline) {
  const int size = std::clamp(static_cast<int>(std::lround(glyph.Size * density)), 1, LargestRaster / 4);
  const int radius = outline > 0 ? std::clamp(static_cast<int>(std::lround(outline * density)), 1, LargestHalo) : 0;
  // Small letters are rasterised twice as wide, which keeps them crisp wherever they fall between two pixels.
  const int oversampling = size < 40 && radius == 0 ? 2 : 1;

  const std::uint64_t key = GlyphKey(glyph, size, radius);
  const AtlasRegion* region = _renderer.GetAtlas().Find(key);
  if (!region) {
    auto [bitmap, topLeft] = _fonts.Rasterise(glyph, size, oversampling);
    if (radius > 0) {
      bitmap = bitmap.Halo(radius, false);
      // The halo's extra margin moves the top left corner outwards, which is left and, with y up,
      // upwards. Outlined letters have no oversampling, so one step suits both directions.
      topLeft += Vec2{-radius - 1, radius + 1};
    }
    region = &_renderer.GetAtlas().Add(key, bitmap, topLeft);
  }
  // The renderer takes texture 0 for an untextured shape, so going on would draw a filled box.
  if (region->Texture == 0) return;

  // True when a row of the raster matches a row of the screen: no rotation, and a vertical scale
  // that agrees with the density.
  const bool isUpright = _toPixels.X.y == 0 && _toPixels.Y.x == 0 && std::abs(_toPixels.Y.y - density) < 0.02f;
  if (isUpright) {
    const float baseline = _toPixels(pen).y;
    // Snaps the baseline to a whole pixel. At a scale of 2, a baseline at 100.3 moves the pen by
    // -0.15 units.
    pen.y += (std::round(baseline) - baseline) / _toPixels.Y.y;
  }
  const float unitY = 1 / (isUpright ? _toPixels.Y.y : density);
  const float unitX = glyph.Size / static_cast<float>(size * oversampling);
  const auto place = [&](Vec2 pixel) { return Vec2{pen.x + pixel.x * unitX, pen.y + pixel.y * unitY}; };
  Rect rect{place(region->Extent.Min), place(region->Extent.Max)};
  // DrawRegion leans from the bottom of the rectangle, but letters must lean from the baseline.
  // One that reaches 5 units below the pen is moved 1 unit to the left to make up for it.
  if (glyph.IsItalic) rect = rect.Moved({(rect.Min.y - pen.y) * ItalicSlant, 0});
  DrawRegion(*region, rect, color, glyph.IsItalic ? ItalicSlant : 0);
}

void Painter::DrawRegion(const AtlasRegion& region, const Rect& rect, Color color, float slant) {
  const Vertex model = MakeVertex(color);
  std::array<Vertex, 4> vertices{model, model, model, model};
  const std::array corners = Corners(rect);
  // Min and Max swap their y here, because the bottom of the rectangle shows the bottom row of the
  // region, which has the larger Uv.Max.y.
  const std::array coords = Corners({{region.Uv.Min.x, region.Uv.Max.y}, {region.Uv.Max.x, region.Uv.Min.y}});
  for (std::size_t i = 0; i < 4; ++i) {
    vertices[i].Position = _toPixels({corners[i].x + slant * (corners[i].y - rect.Min.y), corners[i].y});
    vertices[i].Coord = coords[i];
  }
  _renderer.Add(vertices, QuadIndices, {region.Texture, HasEffects()}, _clip);
}

// The reference points into the atlas and is good until the renderer replaces that atlas at the
// start of a frame.
const AtlasRegion& Painter::RegionOf(const Picture& picture, int pixelWidth, int haloRadius, bool isSoft) {
  // Limits the height as well: a picture twice as high as it is wide stops at 2048 by 4096. This
  // happens before the key is made, so all larger requests share one entry.
  const float widest = LargestRaster * std::min(picture.Size.x / picture.Size.y, 1.0f);
  pixelWidth = std::max(std::min(pixelWidth, static_cast<int>(widest)), 1);
  const std::uint64_t key = PictureKey(picture, pixelWidth, haloRadius, isSoft);
  if (const AtlasRegion* region = _renderer.GetAtlas().Find(key)) return *region;
  const Bitmap bitmap = picture.Rasterise(pixelWidth);
  return _renderer.GetAtlas().Add(key, haloRadius > 0 ? bitmap.Halo(haloRadius, isSoft) : bitmap);
}

Vertex Painter::MakeVertex(Color color) const {
  const ColorEffects& effects = _state.Effects;
  const Color flash = effects.FlashColor;
  // Additive light is settled here, in the premultiplied fill. The flash's fourth byte carries its
  // strength, so the opacity of FlashColor has no influence.
  return {.Fill = Premultiply(color * _state.Tint, effects.IsAdditive),
          .Grey = effects.Grey,
          .Brightness = effects.Brightness,
          .Flash = {ToByte(flash.R), ToByte(flash.G), ToByte(flash.B), ToByte(effects.Flash)}};
}

// Callers pass this on as NeedsShape, so that even a plain quad gets the fuller shader when there
// is an effect to apply.
bool Painter::HasEffects() const {
  return _state.Effects.Flash > 0 || _state.Effects.Grey > 0 || _state.Effects.Brightness != 1;
}

}  // namespace Trovane
