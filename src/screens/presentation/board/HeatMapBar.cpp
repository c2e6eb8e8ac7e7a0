/*
 * Eases one bar towards a target height, draws it as a gradient and throws sparks from its tip.
 * Its owner sets target and glow; the height itself moves only in `Update`, which also carries the
 * sparks to the new tip and runs down their time. The height may leave 0 to 1: at zero or below
 * nothing is drawn, and above `TallestShown` only the picture is cut.
 */
#include "screens/presentation/board/HeatMapBar.h"

#include <algorithm>
#include <cmath>

#include "stage/Particles.h"
#include "stage/draw/Painter.h"

namespace Trovane {
namespace {

constexpr float RestingDistance = 0.001F;
constexpr float SparkLife = 1.6F;
/// A ripple on a full bar would otherwise reach past the artifacts.
constexpr float TallestShown = 1.35F;

}  // namespace

HeatMapBar::HeatMapBar(const HeatMapAnimationSettingsSO& settings, Color color)
    : _settings(settings),
      _color(color),
      _sparks(Add<Particles>(ParticleStyle{.Colors = {color, Color::White},
                                           .Rate = 14,
                                           .Size = {3, 6},
                                           .Speed = {60, 170},
                                           .Angle = {75, 105},
                                           .EndScale = 0.3F,
                                           .StaysBehind = true})
                  .Hidden()) {
  _sparks.Style.Rate *= settings.ParticleEmissionRateMultiplier;
  _sparks.Style.Speed.Low *= settings.ParticleSpeedMultiplier;
  _sparks.Style.Speed.High *= settings.ParticleSpeedMultiplier;
}

void HeatMapBar::EmitParticles(float duration, float lifeMultiplier) {
  if (!_settings.ParticlesEnabled || _sparkTime > duration) return;
  _sparkTime = duration;
  _sparks.Style.Life = {SparkLife * lifeMultiplier};
  _sparks.SetActive(true);
  _sparks.Play();
}

float HeatMapBar::TipY() const { return Size().y * (std::clamp(_height, 0.0F, TallestShown) - 0.5F); }

void HeatMapBar::Update(float deltaTime) {
  if (_settings.InstantScaleChange) {
    _height = _targetScale;
  } else if (const float distance = std::abs(_targetScale - _height); distance > RestingDistance) {
    // The gap sets the speed: with the default settings a gap of 0.1 closes at 0.5 + 7.5 * 0.1 =
    // 1.25 per second, and one of 1 or more at 8. The clamp stops a long frame from overshooting
    // the target.
    const float step = deltaTime * std::lerp(_settings.MinVelocity, _settings.MaxVelocity, std::min(distance, 1.0F));
    _height = std::clamp(_targetScale, _height - step, _height + step);
  }

  if (!_sparks.IsActive()) return;
  _sparks.At({0, TipY()});
  _sparkTime -= deltaTime;
  if (_sparkTime > 0) return;
  _sparks.Stop();
  // The node stays active until the last spark has died, as hiding it at once would cut off those
  // still in the air.
  _sparks.SetActive(_sparks.Count() > 0);
}

void HeatMapBar::Draw(Painter& painter) {
  if (_height <= 0) return;
  Rect bar = LocalRect();
  bar.Max.y = TipY();
  // The tip burns brighter in the upper half of its range, and whitens as a ripple passes.
  const float heat = std::clamp((_height - 0.5F) * 2, 0.0F, 1.0F);
  const Color tip = _color.Mixed(Color::White, std::min(0.3F * _glow, 1.0F));
  const float strength = std::min(0.38F + 0.2F * heat + 0.2F * _glow, 1.0F);
  painter.Box(bar, {.Fill = tip.WithAlpha(strength), .FillBottom = _color.WithAlpha(0.03F), .Radius = Size().x / 2});
}

}  // namespace Trovane
