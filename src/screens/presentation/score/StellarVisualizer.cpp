/*
 * Draws a star that answers the turn's score: its size follows the tribute ratio, its colour steps
 * through a table of states, and gains set off effects scaled by how much they count against the
 * target. ComputeScaleFactor turns a gain into a factor from 0 to 1, and ProcessAtkGained first
 * brings the state up to date and then starts the pulses, rings, sparks and shake that the state
 * allows. These run on tweens and timers, while Update moves the growth each frame and derives
 * scale, height, sound and spark speed from it. Outside scoring and simulation, the beat keeps the
 * star throbbing.
 */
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
#include "screens/presentation/board/HeatMapAnimationSettings.h"
#include "stage/Panel.h"
#include "stage/Shapes.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

// Both minimums must be met for a row to apply. `Light` becomes the node's tint, `Sparks` the base
// colour of its particles.
struct TransitionPoint {
  Color Light;
  Color Sparks;
  int MinActNumber;
  float MinTributePercent;
};

// EvaluateState keeps the last row that matches, so the rows must run from the weakest to the
// strongest. The first row is also the state that the constructor and a new turn start from. At a
// ratio of 1.5, act 1 ends on the third row and act 2 on the fourth.
constexpr TransitionPoint TransitionPoints[] = {{Palette::AttackShade, Palette::Attack, 1, 0},
                                                {Palette::ChronoShade, Palette::Chrono, 1, 0.25F},
                                                {Palette::GoldShade, Palette::Gold, 1, 0.6F},
                                                {Palette::DangerShade, Palette::Danger, 2, 1},
                                                {0xe85fd0_rgb, 0xffb0f0_rgb, 3, 2}};
// Growth is measured against the last row's ratio, here 2, so a ratio of 1 gives half growth.
// Changing that row's ratio changes the growth in all acts.
constexpr float FullGrowthRatio = std::end(TransitionPoints)[-1].MinTributePercent;

/// The star's tuning. It has no test mode of random pulses, nor the stepping through states by hand that goes with it:
/// that is for tuning in an editor, and we tune in code. Rays would only ever shine in that mode, so the sun has none,
/// and nothing turns or stretches them.
struct StellarVisualizerParams {
  float StateTransitionDuration = 0.5F;
  float MinScale = 1;
  /// Heights above the star's place under the score board: it rises as it grows, so that it stays on the screen.
  float MinYOffset = 0;
  float MaxYOffset = 70;
  float ScaleMoveSpeed = 1;
  float ScaleAcceleration = 4;
  float ScaleDeceleration = 4;
  /// In the first act the star still swells a little at full growth, so that a player sees it answer the score.
  float Act1MaxScale = 1.3F;
  float Act2MaxScale = 1.8F;
  float FinalMaxScale = 3.5F;
  float MinScaleFactor = 0.00001F;
  float ScaleFactorDivisor = 1;
  float PulseMinScale = 1.1F;
  float PulseMaxScale = 1.18F;
  float PulseIntensityRemapExponent = 2;
  float PulseDuration = 0.3F;
  float PulseMaxScaleCap = 1.5F;
  double PulseMinGapSeconds = 0.05;
  float PulseMinCrowdFraction = 0.15F;
  float PulseCrowdDurationFactor = 0.5F;
  float GlowPulseMinScale = 1.2F;
  float GlowPulseMaxScale = 1.5F;
  float GlowPulseMaxScaleCap = 2.5F;
  /// Ring counts and lifetimes are tuned for our outlined rings around a small sun, behind the score board's texts.
  float SunCirclesEmitCountMin = 1;
  float SunCirclesEmitCountMax = 3;
  /// A ring's size is the most that it grows to, as a share of the sun.
  float SunCirclesSizeMin = 1.8F;
  float SunCirclesSizeMax = 3.2F;
  float SunCirclesLifetimeMin = 0.7F;
  float SunCirclesLifetimeMax = 1.5F;
  float SunCirclesSizeRandomnessPercent = 0.2F;
  float SunCirclesEmitTimeSpread = 0.15F;
  bool ShakeEnabled = true;
  float ShakeStrengthMin = 0.5F;
  float ShakeStrengthMax = 3;
  float ShakeDuration = 0.3F;
  int ShakeVibrato = 10;
  float ShakeRandomness = 90;
  float ScattershotDuration = 0.3F;
  /// Sparks a second; the radial multiplier scales their speed.
  float ScattershotRateMin = 30;
  float ScattershotRateMax = 130;
  float ScattershotLifetimeMin = 0.3F;
  float ScattershotLifetimeMax = 1;
  float ScattershotMinRadialMult = 1;
  float ScattershotMaxRadialMult = 2.5F;
  // These amounts are added to the speed multiplier at a pulse's peak, not multiplied with it.
  float ScattershotRadialPulseMin = 1;
  float ScattershotRadialPulseMax = 1.35F;
  float ScattershotRadialPulseDuration = 0.4F;
};
constexpr StellarVisualizerParams Params;

// It ends at 0, so a pulse takes back all that it added; a curve that ended higher would leave the
// sun larger after each pulse.
const Curve PulseEase{{0, 0}, {0.3F, 1}, {1, 0}};
const Curve StateTransitionEase{{0, 0}, {0.5F, 0.85F}, {1, 1}};
const Curve ScattershotRadialPulseEase{{0, 0}, {0.25F, 1}, {1, 0}};

constexpr float SunSide = 96;
constexpr float SparkSpeedLow = 90;
constexpr float SparkSpeedHigh = 220;

// Any act but 1 and 2 gets the final scale.
float MaxScaleOf(int act) {
  return act == 1 ? Params.Act1MaxScale : act == 2 ? Params.Act2MaxScale : Params.FinalMaxScale;
}

// Six arms, 60 degrees apart, each bend through 140 degrees while their radius grows from 48, the
// sun's edge, to 132 at the tip, where the line fades out. The node starts invisible until
// FadeVortex brings it in.
Node& AddVortex(Node& parent) {
  auto& vortex = parent.Add().Faded(0);
  for (float arm = 0; arm < 360; arm += 60) {
    std::vector<Vec2> points;
    for (float turn = 0; turn <= 140; turn += 10)
      points.push_back(UnitVector(arm + turn) * (SunSide / 2 + turn * 0.6F));
    vortex.Add<Line>(std::move(points), 9.0F).EndColor = Color::White.WithAlpha(0);
  }
  // A full turn at constant speed ends where it began, so the loop shows no jump.
  vortex.TweenRotation(-360, 6).Ease(Linear).Loops(Tween::Forever);
  return vortex;
}

}  // namespace

StellarVisualizerController::StellarVisualizerController(EncounterView& view)
    : _view(view),
      _vortex(AddVortex(*this)),
      _dots(Add<Particles>(ParticleStyle{.Rate = 6,
                                         .Life = {1.5F, 3},
                                         .Size = {2, 4},
                                         .Speed = {8, 20},
                                         .Area = {SunSide * 2, SunSide},
                                         .Softness = 0.5F})),
      _glow(Add<Panel>(Look::Light(Color::White.WithAlpha(0.5F), 70)).Sized(Vec2(SunSide * 1.6F))),
      _sun(Add<Panel>(PanelStyle{.Fill = Color::White, .FillBottom = 0x9a90b8_rgb, .Radius = 999})
               .Sized(Vec2(SunSide))
               .Named("Sun")),
      _sparks(
          Add<Particles>(ParticleStyle{.Life = {0.3F, 1}, .Size = {2, 5}, .Speed = {SparkSpeedLow, SparkSpeedHigh}})),
      _radialMult(Params.ScattershotMinRadialMult) {
  // Update measures the star's height from `_base`, so the place is kept here as well as set on
  // the node.
  _base = EncounterLayout::ScoreBoard.Center - Vec2{0, 30};
  At(_base);
  _dots.Play();
  ApplyState(0, true);
  EvaluateGrowthTarget(Model().GetCurrentTributeRatio());
  // Growth starts at its target, so the star appears at its size instead of swelling up to it.
  _progress = _targetProgress;
  FadeVortex(0);
  view.AddHudPart(*this);
  Listen(view.OnBeat, [this] {
    const Phase phase = _view.Encounter().CurrentPhase();
    // A beat's pulse also counts for the minimum gap between pulses, so in these phases it could
    // swallow a gain that follows within 0.05 seconds.
    if (phase == Phase::Scoring || phase == Phase::Simulation) return;
    PulseTransform(0.05F);
    Start(EmitSunCircles(0.1F));
  });
}

const EncounterModel& StellarVisualizerController::Model() const { return _view.Encounter().Model(); }

// Only the spark speed drops at once. Colour and vortex fade back, and Update shrinks the star at
// its usual pace, because `_progress` is left alone.
void StellarVisualizerController::ResetForNewTurn() {
  _radialMult = Params.ScattershotMinRadialMult;
  ApplyState(0, false);
  _targetProgress = FullGrowthRatio > 0 ? 0 : 1;
  FadeVortex(0);
}

// Attack and mult gains differ only in how the target is scaled down: each has its own exponent,
// and mult adds no base.
void StellarVisualizerController::OnAtkGained(const BigValue& amount) {
  const HeatMapAnimationSettingsSO settings;
  ProcessAtkGained(ComputeScaleFactor(amount, settings.AtkScalingExponent, settings.AtkScalingBaseValue));
}
void StellarVisualizerController::OnMultGained(const BigValue& amount) {
  ProcessAtkGained(ComputeScaleFactor(amount, HeatMapAnimationSettingsSO{}.MultScalingExponent, 0));
}

// A gain counts for more the larger it is against the target.
float StellarVisualizerController::ComputeScaleFactor(const BigValue& amount, double exponent, double base) const {
  // The root brings a huge target down towards the size of single gains: with an exponent of 2, a
  // target of 10000 and no base, a gain of 25 makes 25 / 100 = 0.25. Only the resulting share is
  // turned into a double.
  const BigValue share =
      amount / (Model().GetBigDoubleValue(EncounterValue::TargetTributeScore).Pow(1 / exponent) + base);
  const double factor = share.ToDouble() / Params.ScaleFactorDivisor;
  // A target of zero leaves no share to measure, and makes no pulse.
  return std::isnan(factor) ? 0 : static_cast<float>(std::clamp(factor, 0.0, 1.0));
}

// The state is settled first, so a gain that crosses a threshold already gets the effects of the
// new state. State 0 only pulses, state 1 adds rings, and from state 2 on come the sparks and the
// shake.
void StellarVisualizerController::ProcessAtkGained(float factor) {
  EvaluateState();
  PulseTransform(factor);
  if (_state > 0) Start(EmitSunCircles(factor));
  if (_state <= 1) return;
  PulseScattershotRadialSpeedMultiplier(factor);
  EmitScattershot(factor);
  ShakeSunHolder(factor);
}

void StellarVisualizerController::EvaluateState() {
  const float ratio = Model().GetCurrentTributeRatio();
  std::size_t state = 0;
  for (std::size_t index = 0; const TransitionPoint& point : TransitionPoints) {
    if (point.MinActNumber <= Model().GetIntValue(EncounterValue::ActNumber) && point.MinTributePercent <= ratio)
      state = index;
    ++index;
  }
  // An unchanged state is left alone; otherwise each gain would restart the colour's tween and
  // draw new random particle tints.
  if (state != _state) ApplyState(state, false);
  EvaluateGrowthTarget(ratio);
  FadeVortex(ratio);
}

void StellarVisualizerController::EvaluateGrowthTarget(float ratio) {
  _targetProgress = FullGrowthRatio > 0 ? std::clamp(ratio / FullGrowthRatio, 0.0F, 1.0F) : 1;
  // std::clamp lets NaN through, as comparisons with it are false, so it has to be caught after
  // the clamp.
  if (std::isnan(_targetProgress)) _targetProgress = 0;
}

// The vortex is at its fullest, 0.7, from a ratio of 1 on; a ratio of 0.5 gives 0.35. The running
// fade is killed first, so that two tweens never pull at the same alpha.
void StellarVisualizerController::FadeVortex(float ratio) {
  _vortexFade.Kill();
  _vortexFade = _vortex.TweenAlpha(ratio > 0 ? 0.7F * std::min(ratio, 1.0F) : 0, 1);
}

void StellarVisualizerController::ApplyState(std::size_t state, bool isInstant) {
  _state = state;
  // The old tween is stopped in both cases, since it would go on to overwrite a tint that was set
  // instantly.
  _stateTween.Kill();
  if (isInstant) {
    Tint = TransitionPoints[state].Light;
  } else {
    _stateTween = TweenTint(TransitionPoints[state].Light, Params.StateTransitionDuration).Ease(StateTransitionEase);
  }
  const Color sparks = TransitionPoints[state].Sparks;
  _sparks.Style.Colors = {sparks, sparks.Mixed(Color::White, GetStage().CosmeticRandom(0, 0.5F))};
  _dots.Style.Colors = {sparks.Mixed(Color::White, GetStage().CosmeticRandom(0.3F, 0.8F))};
}

// Pulses pile up to a cap, each smaller and shorter the more are in flight, but never below a share of its own.
void StellarVisualizerController::PulseTransform(float factor) {
  // A pulse that comes too soon is dropped, not queued. Sun and glow share this one check, so they
  // throb together.
  if (factor <= Params.MinScaleFactor || Clock().Time() - _lastPulseTime < Params.PulseMinGapSeconds) return;
  _lastPulseTime = Clock().Time();
  AddPulse(_sun, _pulses, factor, Params.PulseMinScale, Params.PulseMaxScale, Params.PulseMaxScaleCap);
  AddPulse(_glow, _glowPulses, factor, Params.GlowPulseMinScale, Params.GlowPulseMaxScale, Params.GlowPulseMaxScaleCap);
}

void StellarVisualizerController::AddPulse(Node& pulser, std::vector<std::pair<Tween, float>>& pulses, float factor,
                                           float low, float high, float cap) {
  constexpr float BaseScale = 1;
  std::erase_if(pulses, [](const auto& pulse) { return !pulse.first.IsPlaying(); });
  const float room = BaseScale * (cap - 1);
  float sum = 0;
  // A running pulse counts with its full peak until it ends, even while its curve is already
  // falling.
  for (const auto& pulse : pulses) sum += pulse.second;
  const float crowd = room <= 0 ? 1 : std::clamp(sum / room, 0.0F, 1.0F);
  // With the sun's numbers, a factor of 0.5 is squared to 0.25 and gives a scale of 1.12, so
  // `want` is 0.12. A lone pulse gets all of it over 0.3 seconds. A second one during the first
  // finds 0.12 of the room of 0.5 taken, a crowd of 0.24, and adds about 0.096 over 0.264 seconds.
  const float want =
      std::lerp(low, high, std::clamp(std::pow(factor, Params.PulseIntensityRemapExponent), 0.0F, 1.0F)) - 1;
  // The floor of 15% holds even when no room is left, so the sum of the peaks can go a little past
  // the cap.
  const float add = std::max(
      std::min(want * std::lerp(1.0F, Params.PulseMinCrowdFraction, crowd), std::max(0.0F, room - sum) / BaseScale),
      Params.PulseMinCrowdFraction * want);
  const float seconds = std::lerp(Params.PulseDuration, Params.PulseDuration * Params.PulseCrowdDurationFactor, crowd);
  pulses.emplace_back(pulser.TweenScaleBy(Vec2(BaseScale * add), seconds).Ease(PulseEase), BaseScale * add);
}

// Half the rings spread out from the sun, the others close in on it.
Routine StellarVisualizerController::EmitSunCircles(float factor) {
  if (factor <= Params.MinScaleFactor) co_return;
  const float g = std::clamp(factor, 0.0F, 1.0F);
  // By default, nearbyint rounds halves to the even number: a factor of 0.5 gives 2 rings, and
  // 0.75 gives 2.5, which also becomes 2.
  const auto count =
      static_cast<int>(std::nearbyint(std::lerp(Params.SunCirclesEmitCountMin, Params.SunCirclesEmitCountMax, g)));
  const float size = std::lerp(Params.SunCirclesSizeMin, Params.SunCirclesSizeMax, g);
  const float seconds = std::lerp(Params.SunCirclesLifetimeMin, Params.SunCirclesLifetimeMax, g);
  Stage& stage = GetStage();
  for (int ring = 0; ring < count; ++ring) {
    const float spread = Params.SunCirclesSizeRandomnessPercent;
    // At a factor of 0.5 the size is 2.5, so a ring's reach lies between 2 and 3 times the sun's
    // side.
    const float reach = size * stage.CosmeticRandom(1 - spread, 1 + spread);
    const bool isInverted = stage.CosmeticRandom(0, 1) >= 0.5F;
    auto& circle = Add<Panel>(PanelStyle{.Radius = 999, .Border = 2, .BorderColor = Color::White}).Sized(Vec2(SunSide));
    circle.Scaled(isInverted ? reach : 1).TweenScale(isInverted ? 1 : reach, seconds);
    // Fade and scaling last equally long, so the ring is destroyed only when its movement is over
    // too.
    circle.TweenAlpha(0, seconds).OnComplete([&circle] { circle.Destroy(); });
    if (ring + 1 < count && Params.SunCirclesEmitTimeSpread > 0)
      co_await WaitForSeconds(stage.CosmeticRandom(0, Params.SunCirclesEmitTimeSpread));
  }
}

// The multiplier rises by `add` from its present value and returns to it: from 1, with a factor of
// 1, it peaks at 2.35 after 0.1 seconds. Update turns it into spark speeds.
void StellarVisualizerController::PulseScattershotRadialSpeedMultiplier(float factor) {
  _radialPulse.Kill();
  const float from = _radialMult;
  const float add =
      std::lerp(Params.ScattershotRadialPulseMin, Params.ScattershotRadialPulseMax, std::clamp(factor, 0.0F, 1.0F));
  _radialPulse = TweenValue(0, 1, Params.ScattershotRadialPulseDuration, [this, from, add](double share) {
                   _radialMult = from + std::clamp(static_cast<float>(share), 0.0F, 1.0F) * add;
                 }).Ease(ScattershotRadialPulseEase);
}

void StellarVisualizerController::EmitScattershot(float factor) {
  if (factor <= Params.MinScaleFactor) return;
  const float g = std::clamp(factor, 0.0F, 1.0F);
  _sparks.Stop();
  // The pending stop of an earlier burst is cancelled, or it would cut this one short.
  _sparkBurst.Stop();
  _radialMult = std::max(_radialMult, std::lerp(Params.ScattershotMinRadialMult, Params.ScattershotMaxRadialMult, g));
  // A factor of 0.5 gives 80 sparks a second, each living between 0.455 and 0.845 seconds.
  const float life = std::lerp(Params.ScattershotLifetimeMin, Params.ScattershotLifetimeMax, g);
  _sparks.Style.Life = {0.7F * life, 1.3F * life};
  _sparks.Style.Rate = std::lerp(Params.ScattershotRateMin, Params.ScattershotRateMax, g);
  _sparks.Play();
  _sparkBurst = After(Params.ScattershotDuration, [this] { _sparks.Stop(); });
}

void StellarVisualizerController::ShakeSunHolder(float factor) {
  if (!Params.ShakeEnabled) return;
  _shake.Kill();
  _shake = _sun.ShakePosition(
      Params.ShakeDuration, std::lerp(Params.ShakeStrengthMin, Params.ShakeStrengthMax, std::clamp(factor, 0.0F, 1.0F)),
      {.Vibrato = Params.ShakeVibrato, .Randomness = Params.ShakeRandomness, .Harmonic = true});
}

void StellarVisualizerController::Update(float deltaTime) {
  const float way = _targetProgress - _progress;
  if (way == 0) {
    _speed = 0;
  } else {
    // The right side is the distance needed to stop, 0.125 at full speed. Growing from 0 to 1 thus
    // takes about 1.25 seconds: 0.25 to speed up, 0.75 at full speed and 0.25 to brake.
    const bool mustBrake = std::abs(way) <= _speed * _speed / (2 * Params.ScaleDeceleration);
    _speed += (mustBrake ? -Params.ScaleDeceleration : Params.ScaleAcceleration) * deltaTime;
    _speed = std::clamp(_speed, 0.0F, Params.ScaleMoveSpeed);
    // The last step lands exactly on the target, so the star neither swings past it nor creeps
    // around it.
    if (std::abs(way) <= _speed * deltaTime) {
      _progress = _targetProgress;
      _speed = 0;
    } else {
      // `_speed` holds no direction; the sign comes from `way`.
      _progress += std::copysign(_speed * deltaTime, way);
    }
  }
  const float fullScale = MaxScaleOf(Model().GetIntValue(EncounterValue::ActNumber));
  const float range = Params.FinalMaxScale - Params.MinScale;
  // The rise at full growth follows the act's scale: 1.3 in act 1 is 0.12 of the range and lifts
  // the star by 8.4, while the final scale lifts it by the whole 70.
  const float reach = range != 0 ? std::clamp((fullScale - Params.MinScale) / range, 0.0F, 1.0F) : 0;
  const float fullOffset = std::lerp(Params.MinYOffset, Params.MaxYOffset, reach);
  Scaled(std::lerp(Params.MinScale, fullScale, _progress));
  Position.y = _base.y + std::lerp(Params.MinYOffset, fullOffset, _progress);
  // This reads the scale set above, so it must come after it. Heat is measured against the final
  // scale, so full growth in act 1 reaches only 0.12.
  SoundPlayer::SetParameter("Heat", std::clamp((Scale.x - Params.MinScale) / range, 0.0F, 1.0F));
  _sparks.Style.Speed = {SparkSpeedLow * _radialMult, SparkSpeedHigh * _radialMult};
}

}  // namespace Trovane
