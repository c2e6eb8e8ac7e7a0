/*
 * Declares the star as a node that hears of score gains through HudPresenter and moves itself in
 * Update. Gains set targets and start tweens, and Update brings the drawn values after them, so
 * the two sides meet only in shared fields such as `_targetProgress` and `_radialMult`.
 */
#pragma once

#include <limits>
#include <utility>
#include <vector>

#include "rules/core/EncounterModel.h"
#include "screens/presentation/EncounterView.h"
#include "stage/Particles.h"

namespace Trovane {

/// The star behind the score board. It grows and changes colour as the turn's score nears the target, and throbs at
/// every gain.
class StellarVisualizerController : public Node, public HudPresenter {
 public:
  explicit StellarVisualizerController(EncounterView& view);

  void ResetForNewTurn();
  void OnAtkGained(const BigValue& amount) override;
  void OnMultGained(const BigValue& amount) override;

 protected:
  void Update(float deltaTime) override;

 private:
  const EncounterModel& Model() const;
  float ComputeScaleFactor(const BigValue& amount, double exponent, double base) const;
  void ProcessAtkGained(float factor);
  void EvaluateState();
  void EvaluateGrowthTarget(float ratio);
  void ApplyState(std::size_t state, bool isInstant);
  void FadeVortex(float ratio);
  void PulseTransform(float factor);
  static void AddPulse(Node& pulser, std::vector<std::pair<Tween, float>>& pulses, float factor, float low, float high,
                       float cap);
  Routine EmitSunCircles(float factor);
  void PulseScattershotRadialSpeedMultiplier(float factor);
  void EmitScattershot(float factor);
  void ShakeSunHolder(float factor);

  EncounterView& _view;
  // The constructor adds the child nodes in the order of these members, so moving a declaration
  // changes the order of the children.
  Node& _vortex;
  Particles& _dots;
  Node& _glow;
  Node& _sun;
  Particles& _sparks;
  Vec2 _base{};
  Tween _vortexFade;
  Tween _stateTween;
  Tween _radialPulse;
  Tween _shake;
  RoutineHandle _sparkBurst;
  // Pulses with the peak scale that each adds; AddPulse drops the finished ones before it counts.
  std::vector<std::pair<Tween, float>> _pulses;
  std::vector<std::pair<Tween, float>> _glowPulses;
  std::size_t _state = 0;
  float _radialMult;
  float _targetProgress = 0;
  float _progress = 0;
  float _speed = 0;
  // Minus infinity, so that the first pulse never comes too soon.
  double _lastPulseTime = -std::numeric_limits<double>::infinity();
};

}  // namespace Trovane
