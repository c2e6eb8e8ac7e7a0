#pragma once

#include <array>

#include "rules/core/Phase.h"
#include "screens/presentation/score/BigCounter.h"
#include "screens/presentation/score/StellarVisualizer.h"
#include "stage/Label.h"
#include "stage/Layout.h"

namespace Trovane {

/// The turn's score and multiplier as they grow, and their flight into the tribute's total. It lies behind the bottom
/// panels, and the mini dice set off from it. It is the only score board: no screen of ours places a simpler one, so
/// none is built.
class StellarVisScoreBoard : public Node, public HudPresenter {
 public:
  explicit StellarVisScoreBoard(EncounterView& view);

  void UpdateUI(EncounterValue counter) override;
  void StartScoreboardGlow() override;
  void SpawnMiniDice() override;
  void LaunchMiniDice(int place, int column) override;
  Routine CombineScore(BigValue total) override;
  Routine FinishCombine() override;
  void ResetScoreText() override;
  void OnAtkGained(const BigValue& amount) override;
  void OnMultGained(const BigValue& amount) override;

 protected:
  void Update(float deltaTime) override;

 private:
  void SlideScoreText(bool isDown);
  void UpdateGlowSpeed();
  void StopScoreboardGlow();
  void UpdateGlow(float deltaTime);
  WaitInstruction CountsEnded() const;
  Routine SpawnScoreBullets();
  /// It starts at nothing: one that waits grows in, and one made at the throw grows as it flies.
  Node& AddMiniDice(int place);

  EncounterView& _view;
  StellarVisualizerController& _visualizer;
  Node& _scoreboardGlow;
  Node& _combineGlow;
  RowLayout& _texts;
  Label& _scoreText;
  Label& _multText;
  Label& _totalText;
  BigCounter _score;
  BigCounter _mult;
  BigCounter _total;
  // The mini dice that wait on the board and fly from it are plain images kept here, one per place, rather than a
  // spawner and a part component each: SpawnMiniDice readies them, LaunchMiniDice throws one.
  std::array<Handle<Node>, 3> _waitingMiniDice;
  Tween _slide;
  Tween _glowSpeedTween;
  Phase _phase = Phase::None;
  bool _isCounting = false;
  bool _isGlowPlaying = false;
  float _countTimer = 0;
  float _glowSpeed = 1;
  float _glowTime = 0;
};

}  // namespace Trovane
