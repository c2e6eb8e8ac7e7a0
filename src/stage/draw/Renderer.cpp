/*
 * Collects a frame's triangles in one vertex list and one index list, split into batches that each
 * need one draw call. BeginFrame empties the lists and may replace the atlas, Add appends in
 * painting order, and EndFrame or Capture sends everything to OpenGL. A piece joins the last batch
 * when shader, texture and clips allow it; earlier batches are never reopened, as that would
 * change what covers what. Positions are in pixels with y up, and an OpenGL context must be
 * current throughout the renderer's life.
 */
#include "stage/draw/Renderer.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "stage/draw/Shaders.h"

namespace Trovane {
namespace {

/// Anything that covers this share of the screen is worth a draw call of its own with the cheapest shader.
constexpr float LargeShare = 0.04f;
constexpr float AberrationSpread = 0.2f;

// Longer messages from the driver are cut off; the last byte is the closing zero.
constexpr std::size_t LogLength = 512;

void Attach(GLuint program, GLenum kind, std::string_view defines, std::string_view body) {
  // The version has to be the very first line, so the defines can only come after it.
  const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}{}", defines, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (isCompiled != GL_TRUE) {
    std::array<char, LogLength> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glDeleteShader(shader);
    throw std::runtime_error(fmt::format("The graphics driver could not compile a {} shader: {}",
                                         kind == GL_VERTEX_SHADER ? "vertex" : "fragment", message.data()));
  }
  glAttachShader(program, shader);
  // This just marks the shader for deletion; it lives on for as long as the program holds it.
  glDeleteShader(shader);
}

GLuint Link(std::string_view vertex, std::string_view fragment, std::string_view defines = {}) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, defines, vertex);
  Attach(program, GL_FRAGMENT_SHADER, defines, fragment);
  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked == GL_TRUE) return program;
  std::array<char, LogLength> message{};
  glGetProgramInfoLog(program, message.size(), nullptr, message.data());
  throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", message.data()));
}

/// Looked up once, when the program is made. A name that the shader lacks is a fault of ours.
GLint UniformOf(GLuint program, const char* name) {
  // Drivers also drop a declared uniform that has no effect on the result, so each variant of a
  // shader has to make real use of the ones looked up.
  const GLint location = glGetUniformLocation(program, name);
  if (location < 0) throw std::runtime_error(fmt::format("A shader has no uniform {}", name));
  return location;
}

/// OpenGL takes offsets into buffers in the guise of pointers.
const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Two attributes each read four floats from one field on: the box (half size, radius, border) and the edge
// (sharpness, dashes, grey, brightness). Those fields have to lie side by side.
static_assert(offsetof(Vertex, Radius) == offsetof(Vertex, HalfSize) + 2 * sizeof(float));
static_assert(offsetof(Vertex, Border) == offsetof(Vertex, HalfSize) + 3 * sizeof(float));
static_assert(offsetof(Vertex, DashesPerUnit) == offsetof(Vertex, Sharpness) + sizeof(float));
static_assert(offsetof(Vertex, Grey) == offsetof(Vertex, Sharpness) + 2 * sizeof(float));
static_assert(offsetof(Vertex, Brightness) == offsetof(Vertex, Sharpness) + 3 * sizeof(float));

// Locations count up from 0 in the order of the calls, which must match the shaders' inputs. Bytes
// are normalised to between 0 and 1, floats are passed as they are.
void DescribeVertex() {
  GLuint location = 0;
  const auto attribute = [&](GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
  };
  attribute(2, GL_FLOAT, offsetof(Vertex, Position));
  attribute(2, GL_FLOAT, offsetof(Vertex, Coord));
  attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, Fill));
  attribute(4, GL_FLOAT, offsetof(Vertex, HalfSize));
  attribute(4, GL_FLOAT, offsetof(Vertex, Sharpness));
  attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, BorderColor));
  attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, Flash));
}

template <class T>
void Stream(GLenum target, const std::vector<T>& items) {
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

float Area(const Rect& rect) { return (rect.Max.x - rect.Min.x) * (rect.Max.y - rect.Min.y); }

}  // namespace

Renderer::Renderer() {
  for (const bool textures : {false, true}) {
    for (const bool shapes : {false, true}) {
      // One program for each mix of textures and shapes, indexed by the same two flags that a
      // batch carries.
      SpriteProgram& sprite = _spritePrograms[textures][shapes];
      sprite.Id = Link(Shaders::SpriteVertex, Shaders::SpriteFragment,
                       fmt::format("#define TEXTURE {:d}\n#define SHAPE {:d}\n", textures, shapes));
      sprite.PixelToClip = UniformOf(sprite.Id, "pixelToClip");
      sprite.RoundClip = UniformOf(sprite.Id, "roundClip");
    }
  }
  _aberrationProgram = Link(Shaders::ScreenVertex, Shaders::AberrationFragment);
  _aberrationSpread = UniformOf(_aberrationProgram, "spread");

  glGenVertexArrays(1, &_vertexArray);
  // Must come before the buffers are bound: the vertex array records the index buffer and the
  // attribute layout, and drawing later relies on both.
  glBindVertexArray(_vertexArray);
  glGenBuffers(2, _buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
  DescribeVertex();

  glGenTextures(1, &_frameCopy);
  glBindTexture(GL_TEXTURE_2D, _frameCopy);
  // The default filter expects mipmaps, which this texture never gets, and sampling it would yield
  // black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSize);
  // The source factor is one because colours are already premultiplied. It also makes a colour
  // without opacity add pure light.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

Renderer::~Renderer() {
  for (const auto& programs : _spritePrograms) {
    for (const SpriteProgram& sprite : programs) glDeleteProgram(sprite.Id);
  }
  glDeleteProgram(_aberrationProgram);
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteBuffers(2, _buffers.data());
  glDeleteTextures(1, &_frameCopy);
}

void Renderer::BeginFrame(PixelSize size) {
  // At a new size every picture is rasterised afresh, so nothing in the old atlas is of any use.
  if (!_atlas || size != _size || _atlas->IsOvergrown()) {
    _atlas.emplace(std::min(size.Height > 900 ? 4096 : 2048, _maxTextureSize));
  }
  _size = size;
  _screen = {{0, 0}, {size.Width, size.Height}};
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _roundClip = glm::vec3{0};
}

// Indices count from the start of the given vertices and are shifted to their place in the shared
// list. There must be at least one vertex whenever there are indices.
void Renderer::Add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, Material material,
                   const Rect& clip) {
  if (indices.empty()) return;
  Rect bounds{vertices[0].Position, vertices[0].Position};
  for (const Vertex& vertex : vertices) bounds = bounds.Including(vertex.Position);
  if (!bounds.Overlaps(clip)) return;

  // Has to run before the indices are appended, because a new batch takes the current length of
  // the list as its start.
  BatchFor(material, bounds, clip).IndexCount += indices.size();
  const auto first = static_cast<std::uint32_t>(_vertices.size());
  for (const std::uint32_t index : indices) _indices.push_back(first + index);
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

Renderer::Batch& Renderer::BatchFor(Material material, const Rect& bounds, const Rect& clip) {
  const bool needsTexture = material.Texture != 0;
  // On a screen of 1920 by 1080 the limit is 82,944 pixels, so a box of 300 by 300 is large.
  const bool isLarge = Area(bounds) > LargeShare * Area(_screen);
  if (!_batches.empty()) {
    Batch& last = _batches.back();
    const bool isSameShader = last.HasTextures == needsTexture && last.HasShapes == material.NeedsShape;
    // A small piece may ride along in a batch with the full shader, which saves a draw call. A
    // large one insists on exactly the shader it needs.
    const bool shaderSuits = isSameShader || (!isLarge && last.HasTextures && last.HasShapes);
    // A batch that has no texture yet can still take one on, and pieces without a texture fit in
    // with any.
    const bool textureSuits = !needsTexture || last.Texture == 0 || last.Texture == material.Texture;
    // Different clips do no harm when the piece lies wholly inside both, since neither would cut
    // it.
    const bool scissorSuits = last.Scissor == clip || (clip.Contains(bounds) && last.Scissor.Contains(bounds));
    if (shaderSuits && textureSuits && scissorSuits && last.RoundClip == _roundClip) {
      if (needsTexture) last.Texture = material.Texture;
      return last;
    }
  }
  // A small piece opens its batch with the full shader even if it needs less, so that other small
  // pieces can follow it.
  return _batches.emplace_back(Batch{.Texture = material.Texture,
                                     .HasTextures = needsTexture || !isLarge,
                                     .HasShapes = material.NeedsShape || !isLarge,
                                     .Scissor = clip,
                                     .RoundClip = _roundClip,
                                     .FirstIndex = _indices.size()});
}

void Renderer::EndFrame(Color background, float aberration) {
  glViewport(0, 0, _size.Width, _size.Height);
  glClearColor(background.R, background.G, background.B, 1);
  // Clearing respects the scissor, so this relies on DrawBatches switching that off when it ends.
  glClear(GL_COLOR_BUFFER_BIT);
  DrawBatches();
  if (aberration > 0) DrawAberration(aberration);
}

void Renderer::DrawBatches() {
  glBindVertexArray(_vertexArray);
  // Relies on _buffers[0] still being bound since the constructor, because a vertex array does not
  // restore that binding. The index buffer does come back with it.
  Stream(GL_ARRAY_BUFFER, _vertices);
  Stream(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  for (const Batch& batch : _batches) {
    const SpriteProgram& sprite = _spritePrograms[batch.HasTextures][batch.HasShapes];
    glUseProgram(sprite.Id);
    // Clip space is 2 wide, from -1 to 1, so a pixel is 2 / width of it.
    glUniform2f(sprite.PixelToClip, 2 / _screen.Max.x, 2 / _screen.Max.y);
    glUniform3f(sprite.RoundClip, batch.RoundClip.x, batch.RoundClip.y, batch.RoundClip.z);
    if (batch.Texture != 0) glBindTexture(GL_TEXTURE_2D, batch.Texture);
    const glm::ivec2 corner(glm::round(batch.Scissor.Min));
    // Rounding both corners and then subtracting lets neighbouring clips share an edge exactly:
    // 10.4 to 20.6 becomes 10 to 21, a size of 11.
    const glm::ivec2 size = glm::ivec2(glm::round(batch.Scissor.Max)) - corner;
    glScissor(corner.x, corner.y, size.x, size.y);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.FirstIndex * sizeof(std::uint32_t)));
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void Renderer::DrawAberration(float amount) {
  glBindTexture(GL_TEXTURE_2D, _frameCopy);
  // Reads from whichever framebuffer is bound, so it works for the window and for Capture alike.
  // The copy is needed because a frame cannot be sampled while it is drawn to.
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, _size.Width, _size.Height, 0);
  glUseProgram(_aberrationProgram);
  glUniform1f(_aberrationSpread, amount * AberrationSpread);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Draws the collected batches into a buffer of its own and reads them back. EndFrame leaves the
// lists intact, so the same frame can be both shown and captured, up to the next BeginFrame.
Bitmap Renderer::Capture(Color background, float aberration) {
  GLuint pixels = 0;
  GLuint target = 0;
  glGenRenderbuffers(1, &pixels);
  glBindRenderbuffer(GL_RENDERBUFFER, pixels);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _size.Width, _size.Height);
  glGenFramebuffers(1, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);

  EndFrame(background, aberration);
  Bitmap shot(_size.Width, _size.Height);
  glReadPixels(0, 0, shot.Width, shot.Height, GL_RGBA, GL_UNSIGNED_BYTE, shot.Pixels.data());
  // Deleting the bound framebuffer puts the default one back, so the pixels must have been read by
  // now.
  glDeleteFramebuffers(1, &target);
  glDeleteRenderbuffers(1, &pixels);

  // OpenGL delivers the bottom row first, whereas a bitmap starts at the top. Rows are swapped in
  // pairs, and the middle one of an odd height stays put.
  for (int y = 0; y < shot.Height / 2; ++y) {
    std::swap_ranges(&shot.At(0, y), &shot.At(0, y) + shot.Width, &shot.At(0, shot.Height - 1 - y));
  }
  return shot;
}

}  // namespace Trovane
