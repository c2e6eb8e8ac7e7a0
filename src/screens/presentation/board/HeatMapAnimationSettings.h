#pragma once

#include <algorithm>

namespace Trovane {

/// The heat map's tuning. Heights are shares of a full bar, and lengths shares of the board's width.
struct HeatMapAnimationSettingsSO {
  float ValleyDivisor = 3;
  /// The bars jump to their height instead of moving to it.
  bool InstantScaleChange = false;
  float MaxVelocity = 8;
  float MinVelocity = 0.5F;
  float ScaleDownRate = 1;

  // A bar is full at this root of the tribute's target.
  float AtkScalingExponent = 1.7F;
  float MultScalingExponent = 5;
  float AtkScalingBaseValue = 50;

  float SineAmplitude = 0.15F;
  float SineFrequency = 2;
  float SineSpeed = 1;
  float SineOffset = 0.5F;

  float RippleInitialAmplitude = 0.5F;
  float RippleSpeed = 3;
  float RippleDecay = 2;
  float RippleWidth = 0.15F;
  float RippleMinAmplitude = 0.02F;
  float MaxGlow = 1.5F;

  bool ParticlesEnabled = true;
  /// Of the speed and the rate of each bar's sparks.
  float ParticleSpeedMultiplier = 1;
  float ParticleEmissionRateMultiplier = 1;

  // Sparks last longer the higher the ripple stands between the two thresholds.
  float RippleThreshMax = 0.4F;
  float RippleThreshMin = 0.1F;
  float EmissionDurationMax = 0.5F;
  float EmissionDurationMin = 0.2F;
  float ParticleLifeMultMax = 0.5F;
  float ParticleLifeMultMin = 0.2F;

  // Everything grows by these factors as the turn's score goes from one share of the target to the other.
  float RatioMax = 1;
  float RatioMin = 0;
  float RippleSpeedMultMax = 2;
  float RippleInitialAmplitudeMultMax = 2;
  float SineAmplitudeMultMax = 2;
  float SineSpeedMultMax = 2;
  float GlowMultMax = 1.5F;

  constexpr float GetRatioMultiplier(float tributeRatio, float multMax) const {
    if (RatioMax == RatioMin || !(tributeRatio > RatioMin)) return 1;
    return 1 + (multMax - 1) * std::min((tributeRatio - RatioMin) / (RatioMax - RatioMin), 1.0F);
  }
};

}  // namespace Trovane
