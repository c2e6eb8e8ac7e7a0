#pragma once

#include <string>
#include <vector>

#include "stage/Node.h"

namespace Trovane {

struct ParticleStyle {
  /// Each particle draws its own value from such a range.
  struct Range {
    float Low = 0;
    float High = Low;
  };

  std::string Picture{};                    ///< Without one, particles are dots.
  std::vector<Color> Colors{Color::White};  ///< Each particle takes one of them.
  float Rate = 0;                           ///< Particles a second while playing.
  Range Life{0.4f, 0.8f};
  Range Size{4, 8};
  Range Speed{60, 160};
  Range Angle{0, 360};  ///< The heading in degrees; 90 is up.
  Range Spin{0};        ///< Degrees a second.
  Vec2 Area{0, 0};      ///< The size of the rectangle in which they are born.
  Vec2 Gravity{0, 0};
  float Drag = 0;      ///< How quickly they slow down, per second.
  float EndScale = 1;  ///< Of their size, at the end of their life.
  float Softness = 0;  ///< From 0 for crisp dots to 1 for points of light.
  bool FadesOut = true;
  bool IsAdditive = false;
  bool StaysBehind = false;  ///< Once born, particles no longer move with the node.
};

/// Sparks, dust and confetti.
class Particles : public Node {
 public:
  explicit Particles(ParticleStyle style = {});

  ParticleStyle Style;

  /// Starts and stops the steady stream; those already born live on.
  void Play() { _isPlaying = true; }
  void Stop() { _isPlaying = false; }
  void Burst(int count);
  /// Bursts once, and destroys the node when the last particle has died.
  void BurstAndDestroy(int count);
  void Clear() { _particles.clear(); }

  bool IsPlaying() const { return _isPlaying; }
  int Count() const { return static_cast<int>(_particles.size()); }

 protected:
  void Update(float deltaTime) override;
  void OnDisable() override { Clear(); }
  void Draw(Painter& painter) override;

 private:
  struct Particle {
    Vec2 Position{0, 0};
    Vec2 Velocity{0, 0};
    Color Tint{};
    float Size = 0;
    float Spin = 0;
    float Life = 0;
    float Age = 0;
  };

  float Pick(ParticleStyle::Range range) const;

  std::vector<Particle> _particles;
  float _owed = 0;
  bool _isPlaying = true;
  bool _destroysWhenEmpty = false;
};

}  // namespace Trovane
