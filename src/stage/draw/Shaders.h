/*
 * Holds the GLSL text of two programs: one draws sprites and rounded boxes, the other fills the
 * screen with a frame texture whose colours are pulled apart. Colours are premultiplied throughout
 * the sprite stage, so fading scales all four channels together. The texts carry no #version line
 * and don't define TEXTURE or SHAPE, so whatever compiles them has to put those in front.
 */
#pragma once

#include <string_view>

namespace Trovane::Shaders {

// With pixelToClip at 2 / size, x = 400 in a width of 800 lands at 400 * 0.0025 - 1 = 0, the
// middle. The flat outputs come from a single corner of each triangle, so its corners must agree
// on box, edge, border and flash.
inline constexpr std::string_view SpriteVertex = R"(
uniform vec2 pixelToClip;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aCoord;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aBox;
layout(location = 4) in vec4 aEdge;
layout(location = 5) in vec4 aBorderColor;
layout(location = 6) in vec4 aFlash;
out vec2 coord;
out vec4 color;
flat out vec4 box;
flat out vec4 edge;
flat out vec4 borderColor;
flat out vec4 flash;

void main() {
  coord = aCoord;
  color = aColor;
  box = aBox;
  edge = aEdge;
  borderColor = aBorderColor;
  flash = aFlash;
  gl_Position = vec4(aPosition * pixelToClip - 1.0, 0.0, 1.0);
})";

/// TEXTURE and SHAPE switch the two halves on. A software renderer runs both sides of every branch, so large areas are
/// drawn with a build that leaves out the half they don't need.
inline constexpr std::string_view SpriteFragment = R"(
uniform sampler2D atlas;
uniform vec3 roundClip;   // centre and radius in pixels; no clip when the radius is 0
in vec2 coord;            // in the atlas, or measured from the centre of the box
in vec4 color;
flat in vec4 box;         // half width, half height, corner radius, border width
flat in vec4 edge;        // sharpness (0 for a picture), dashes per unit, greyness, brightness
flat in vec4 borderColor;
flat in vec4 flash;
out vec4 result;

vec4 RoundedBox() {
  vec2 corner = abs(coord) - box.xy + box.z;
  vec2 outside = max(corner, 0.0);
  float depth = box.z - length(outside) - min(max(corner.x, corner.y), 0.0);
  float along = min(abs(coord.x), box.x - box.z) + max(-corner.y, 0.0) +
                1.5708 * box.z * outside.x / (outside.x + outside.y + 1e-4);
  float dash = clamp((abs(fract(along * edge.y) - 0.5) - 0.25) * edge.x / max(edge.y, 1e-6) + 0.5, 0.0, 1.0);
  float border = clamp((box.w - depth) * edge.x + 0.5, 0.0, 1.0) * dash;
  float cover = clamp(depth * edge.x + 0.5, 0.0, 1.0);
  return (color * (1.0 - borderColor.a * border) + borderColor * border) * cover * cover * (3.0 - 2.0 * cover);
}

void main() {
  vec4 c = color;
#if TEXTURE
  c *= textureLod(atlas, coord, 0.0);
#endif
#if SHAPE
  c = edge.x > 0.0 ? RoundedBox() : c;
  c.rgb = mix(c.rgb, vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11))), edge.z) * edge.w;
  c.rgb = mix(c.rgb, flash.rgb * c.a, flash.a);
#endif
  if (roundClip.z > 0.0) c *= clamp(roundClip.z - distance(gl_FragCoord.xy, roundClip.xy) + 0.5, 0.0, 1.0);
  result = c;
})";

// Makes one triangle from gl_VertexID alone, with no attributes: ids 0, 1 and 2 give (-1, -1), (3,
// -1) and (-1, 3). It covers the screen, over which coord runs from 0 to 1.
inline constexpr std::string_view ScreenVertex = R"(
out vec2 coord;

void main() {
  coord = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(coord * 2.0 - 1.0, 0.0, 1.0);
})";

// The shift grows from nothing at the centre: with a spread of 0.01, coord.x = 0.9 reads red at
// 0.896, green at 0.9 and blue at 0.904.
inline constexpr std::string_view AberrationFragment = R"(
uniform sampler2D frame;
uniform float spread;
in vec2 coord;
out vec4 result;

void main() {
  vec2 shift = (coord - 0.5) * spread;
  result = vec4(texture(frame, coord - shift).r, texture(frame, coord).g, texture(frame, coord + shift).b, 1.0);
})";

}  // namespace Trovane::Shaders
