#pragma once

#include "screens/presentation/board/HeatMapAnimationSettings.h"
#include "stage/Node.h"

namespace Trovane {

class Particles;

/// One bar of the heat map. Its box is its full height.
class HeatMapBar : public Node {
 public:
  HeatMapBar(const HeatMapAnimationSettingsSO& settings, Color color);

  float GetCurrentScale() const { return _height; }
  void SetTargetScale(float height) { _targetScale = height; }
  void SetGlow(float amount) { _glow = amount; }
  /// Sparks from its tip, unless a longer burst is under way.
  void EmitParticles(float duration, float lifeMultiplier);

 protected:
  void Update(float deltaTime) override;
  void Draw(Painter& painter) override;

 private:
  float TipY() const;

  const HeatMapAnimationSettingsSO& _settings;
  Color _color;
  Particles& _sparks;
  float _height = 0;
  float _targetScale = 0;
  float _glow = 0;
  float _sparkTime = 0;
};

}  // namespace Trovane
