#include "screens/presentation/score/StellarVisualizer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "rules/encounter/EncounterController.h"
#include "screens/common/SoundPlayer.h"
#include "screens/common/Theme.h"
#include "screens/presentation/EncounterLayout.h"
#include "stage/Panel.h"
#include "stage/Shapes.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

struct TransitionPoint {
  Color Light;
  int MinActNumber;
  float MinTributePercent;
};

constexpr TransitionPoint TransitionPoints[] = {{Palette::AttackShade, 1, 0},
                                                {Palette::ChronoShade, 1, 0.25F},
                                                {Palette::GoldShade, 1, 0.6F},
                                                {Palette::DangerShade, 2, 1},
                                                {0xe85fd0_rgb, 3, 2}};
constexpr float FullGrowthRatio = std::end(TransitionPoints)[-1].MinTributePercent;

constexpr float FinalMaxScale = 3.5F;
constexpr float Acceleration = 4;
constexpr float MinScaleFactor = 0.00001F;
constexpr double PulseMinGapSeconds = 0.05;
constexpr float SunSide = 96;

float MaxScaleOf(int act) { return act == 1 ? 1.3F : act == 2 ? 1.8F : FinalMaxScale; }

Node& AddVortex(Node& parent) {
  auto& vortex = parent.Add().Faded(0);
  for (float arm = 0; arm < 360; arm += 60) {
    std::vector<Vec2> points;
    for (float turn = 0; turn <= 140; turn += 10)
      points.push_back(UnitVector(arm + turn) * (SunSide / 2 + turn * 0.6F));
    vortex.Add<Line>(std::move(points), 9.0F).EndColor = Color::White.WithAlpha(0);
  }
  vortex.TweenRotation(-360, 6).Ease(Linear).Loops(Tween::Forever);
  return vortex;
}

}  // namespace

StellarVisualizerController::StellarVisualizerController(EncounterView& view)
    : _view(view),
      _vortex(AddVortex(*this)),
      _glow(Add<Panel>(Look::Light(Color::White.WithAlpha(0.5F), 70)).Sized(Vec2(SunSide * 1.6F))),
      _sun(
          Add<Panel>(PanelStyle{.Fill = Color::White, .FillBottom = 0x9a90b8_rgb, .Radius = 999}).Sized(Vec2(SunSide))),
      _sparks(Add<Particles>(ParticleStyle{.Rate = 5, .Life = {0.3F, 1}, .Size = {2, 5}, .Speed = {90, 220}})) {
  At(EncounterLayout::ScoreBoard.Center - Vec2{0, 30}).Tinted(TransitionPoints[0].Light);
  view.AddHudPart(*this);
  Listen(view.OnBeat, [this] {
    const Phase phase = _view.Encounter().CurrentPhase();
    if (phase == Phase::Scoring || phase == Phase::Simulation) return;
    Pulse(0.05F);
    Start(EmitSunCircles(0.1F));
  });
}

const EncounterModel& StellarVisualizerController::Model() const { return _view.Encounter().Model(); }

void StellarVisualizerController::ResetForNewTurn() {
  ApplyState(0);
  _targetProgress = 0;
  FadeVortex(0);
}

void StellarVisualizerController::OnAtkGained(const BigValue& amount) {
  ProcessAtkGained(ComputeScaleFactor(amount, 1.7, 50));
}
void StellarVisualizerController::OnMultGained(const BigValue& amount) {
  ProcessAtkGained(ComputeScaleFactor(amount, 5, 0));
}

// A gain counts for more the larger it is against the target.
float StellarVisualizerController::ComputeScaleFactor(const BigValue& amount, double exponent, double base) const {
  const BigValue share =
      amount / (Model().GetBigDoubleValue(EncounterValue::TargetTributeScore).Pow(1 / exponent) + base);
  return share.IsNaN() ? 0 : static_cast<float>(std::clamp(share.ToDouble(), 0.0, 1.0));
}

void StellarVisualizerController::ProcessAtkGained(float factor) {
  EvaluateState();
  if (factor <= MinScaleFactor || Clock().Time() - _lastPulseTime < PulseMinGapSeconds) return;
  Pulse(factor);
  if (_state > 0) Start(EmitSunCircles(factor));
  if (_state <= 1) return;
  _sparks.Burst(static_cast<int>(std::lerp(8.0F, 40.0F, factor)));
  _sun.KillTweens();
  _sun.ShakePosition(0.3F, std::lerp(0.5F, 3.0F, factor));
}

void StellarVisualizerController::EvaluateState() {
  const float ratio = Model().GetCurrentTributeRatio();
  std::size_t state = 0;
  for (std::size_t index = 0; const TransitionPoint& point : TransitionPoints) {
    if (point.MinActNumber <= Model().GetIntValue(EncounterValue::ActNumber) && point.MinTributePercent <= ratio)
      state = index;
    ++index;
  }
  if (state != _state) ApplyState(state);
  _targetProgress = ratio > 0 ? std::min(ratio / FullGrowthRatio, 1.0F) : 0;
  FadeVortex(ratio);
}

void StellarVisualizerController::FadeVortex(float ratio) {
  _vortexFade.Kill();
  _vortexFade = _vortex.TweenAlpha(ratio > 0 ? 0.7F * std::min(ratio, 1.0F) : 0, 1);
}

void StellarVisualizerController::ApplyState(std::size_t state) {
  _state = state;
  KillTweens();
  TweenTint(TransitionPoints[state].Light, 0.5F);
}

// Pulses pile up, each adding less the more the star has swollen.
void StellarVisualizerController::Pulse(float factor) {
  constexpr float MaxSwell = 0.5F;
  _lastPulseTime = Clock().Time();
  _swell += std::lerp(0.1F, 0.18F, factor * factor) * std::max(1 - _swell / MaxSwell, 0.15F);
}

Routine StellarVisualizerController::EmitSunCircles(float factor) {
  const float seconds = std::lerp(0.7F, 1.5F, factor);
  for (long count = std::lround(std::lerp(1.0F, 3.0F, factor)); count > 0; --count) {
    auto& ring = Add<Panel>(PanelStyle{.Radius = 999, .Border = 2, .BorderColor = Color::White}).Sized(Vec2(SunSide));
    ring.TweenScale(std::lerp(1.8F, 3.2F, factor) * GetStage().CosmeticRandom(0.8F, 1.2F), seconds);
    ring.TweenAlpha(0, seconds).OnComplete([&ring] { ring.Destroy(); });
    co_await WaitForSeconds(GetStage().CosmeticRandom(0, 0.15F));
  }
}

void StellarVisualizerController::Update(float deltaTime) {
  const float way = _targetProgress - _progress;
  const bool mustBrake = std::abs(way) <= _speed * _speed / (2 * Acceleration);
  _speed = way == 0 ? 0 : std::clamp(_speed + (mustBrake ? -Acceleration : Acceleration) * deltaTime, 0.0F, 1.0F);
  _progress += std::clamp(way, -_speed * deltaTime, _speed * deltaTime);
  Scaled(std::lerp(1.0F, MaxScaleOf(Model().GetIntValue(EncounterValue::ActNumber)), _progress));
  SoundPlayer::SetParameter("Heat", (Scale.x - 1) / (FinalMaxScale - 1));

  _swell *= std::exp(-8 * deltaTime);
  _sun.Scaled(1 + _swell);
  _glow.Scaled(1 + 2.5F * _swell);
}

}  // namespace Trovane
