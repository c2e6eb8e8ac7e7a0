#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "stage/Color.h"
#include "stage/Geometry.h"
#include "stage/draw/Atlas.h"
#include "stage/draw/Bitmap.h"

namespace Trovane {

/// What the sprite shader is given for each corner. Colours are premultiplied.
struct Vertex {
  Vec2 Position{0, 0};
  Vec2 Coord{0, 0};
  Bitmap::Pixel Fill{};
  Vec2 HalfSize{0, 0};
  float Radius = 0;
  float Border = 0;
  float Sharpness = 0;
  float DashesPerUnit = 0;
  float Grey = 0;
  float Brightness = 1;
  Bitmap::Pixel BorderColor{};
  Bitmap::Pixel Flash{};
};

/// What some triangles ask of the batch that takes them.
struct Material {
  unsigned Texture = 0;
  bool NeedsShape = false;  ///< A rounded box, or one of the colour effects.
};

/// Gathers a frame's triangles, in pixels, into as few draw calls as their order allows, and sends them to OpenGL.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  void BeginFrame(PixelSize size);
  void Add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, Material material,
           const Rect& clip);
  void EndFrame(Color background, float aberration);
  /// What is added from now on is cut to this disc, in pixels; a radius of 0 cuts nothing.
  void SetRoundClip(Vec2 centre, float radius) { _roundClip = {centre, radius}; }

  /// Draws the last frame again into memory.
  Bitmap Capture(Color background, float aberration);

  Atlas& GetAtlas() { return *_atlas; }
  int DrawCalls() const { return static_cast<int>(_batches.size()); }

 private:
  struct Batch {
    unsigned Texture = 0;
    bool HasTextures = false;
    bool HasShapes = false;
    Rect Scissor{};
    glm::vec3 RoundClip{0};
    std::size_t FirstIndex = 0;
    std::size_t IndexCount = 0;
  };

  Batch& BatchFor(Material material, const Rect& bounds, const Rect& clip);
  void DrawBatches();
  void DrawAberration(float amount);

  PixelSize _size;
  Rect _screen;
  std::optional<Atlas> _atlas;
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Batch> _batches;
  glm::vec3 _roundClip{0};

  struct SpriteProgram {
    unsigned Id = 0;
    int PixelToClip = -1;
    int RoundClip = -1;
  };

  std::array<std::array<SpriteProgram, 2>, 2> _spritePrograms{};  // By textures, then shapes.
  unsigned _aberrationProgram = 0;
  int _aberrationSpread = -1;
  unsigned _vertexArray = 0;
  std::array<unsigned, 2> _buffers{};
  unsigned _frameCopy = 0;
  int _maxTextureSize = 0;
};

}  // namespace Trovane
