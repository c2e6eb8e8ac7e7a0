#pragma once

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
  void ApplyState(std::size_t state);
  void FadeVortex(float ratio);
  void Pulse(float factor);
  Routine EmitSunCircles(float factor);

  EncounterView& _view;
  Node& _vortex;
  Node& _glow;
  Node& _sun;
  Particles& _sparks;
  Tween _vortexFade;
  std::size_t _state = 0;
  float _targetProgress = 0;
  float _progress = 0;
  float _speed = 0;
  float _swell = 0;
  double _lastPulseTime = -1;
};

}  // namespace Trovane
