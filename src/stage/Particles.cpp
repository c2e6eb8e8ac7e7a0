/*
 * Simulates and draws a node's particles. Update ages and moves them, removes the dead and turns
 * the steady rate into calls of Burst, the one place where they are born; Draw works out size and
 * fade from age. Positions are in the node's space, or in canvas space when StaysBehind is set,
 * and Burst and Draw must agree on which.
 */
#include "stage/Particles.h"

#include <algorithm>
#include <cmath>

#include "stage/Stage.h"
#include "stage/draw/Painter.h"

namespace Trovane {
namespace {

constexpr int MostParticles = 2000;

}  // namespace

// Reads the member, since the parameter has been moved from.
Particles::Particles(ParticleStyle style) : Style(std::move(style)) { Effects.IsAdditive = Style.IsAdditive; }

float Particles::Pick(ParticleStyle::Range range) const { return GetStage().CosmeticRandom(range.Low, range.High); }

void Particles::Burst(int count) {
  const Affine birthplace = Style.StaysBehind ? ToCanvas() : Affine{};
  // With 1990 alive, a burst of 50 is cut to 10.
  for (count = std::min(count, MostParticles - Count()); count > 0; --count) {
    // An empty Colors, or a pick equal to its size, falls back to white.
    const auto color = static_cast<std::size_t>(Pick({0, static_cast<float>(Style.Colors.size())}));
    // Life is kept above zero because Draw divides by it.
    _particles.push_back({.Position = birthplace(Style.Area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})}),
                          .Velocity = UnitVector(Pick(Style.Angle)) * Pick(Style.Speed),
                          .Tint = color < Style.Colors.size() ? Style.Colors[color] : Color::White,
                          .Size = Pick(Style.Size),
                          .Spin = Pick(Style.Spin),
                          .Life = std::max(Pick(Style.Life), 1e-3f)});
  }
}

void Particles::BurstAndDestroy(int count) {
  Stop();
  Burst(count);
  _destroysWhenEmpty = true;
}

void Particles::Update(float deltaTime) {
  // Exponential decay makes the drag over a second independent of the frame length.
  const float kept = std::exp(-Style.Drag * deltaTime);
  for (Particle& particle : _particles) {
    particle.Age += deltaTime;
    particle.Velocity = particle.Velocity * kept + Style.Gravity * deltaTime;
    particle.Position += particle.Velocity * deltaTime;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });

  if (_isPlaying) _owed += Style.Rate * deltaTime;
  // The fraction is carried over: 0.5 owed per frame gives one particle every second frame.
  if (const float due = std::floor(_owed); due > 0) {
    _owed -= due;
    Burst(static_cast<int>(due));
  }
  if (_destroysWhenEmpty && _particles.empty()) Destroy();
}

void Particles::Draw(Painter& painter) {
  if (_particles.empty()) return;
  const Picture* picture = Style.Picture.empty() ? nullptr : &GetStage().Art().Get(Style.Picture);
  const float largest = Style.Size.High * std::max(Style.EndScale, 1.0f);
  // One width, enough for the largest particle, serves them all.
  const auto pixelWidth = static_cast<int>(std::ceil(largest * painter.CanvasDensity()));
  const Affine space = Style.StaysBehind ? Affine{} : painter.Transform();
  painter.SetTransform(space);

  for (const Particle& particle : _particles) {
    const float t = particle.Age / particle.Life;
    const float size = particle.Size * std::lerp(1.0f, Style.EndScale, t);
    const Color color = particle.Tint.Faded(Style.FadesOut ? 1 - t * t : 1);
    if (picture) {
      painter.SetTransform(space * Affine::From(particle.Position, particle.Spin * particle.Age, {1, 1}));
      painter.Sprite(*picture, Rect::Around({0, 0}, picture->Size * (size / picture->Size.x)), color, pixelWidth);
    } else {
      painter.Disc(particle.Position, size / 2, color, size * Style.Softness);
    }
  }
}

}  // namespace Trovane
