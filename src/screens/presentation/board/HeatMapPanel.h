#pragma once

#include <array>
#include <vector>

#include "base/BigValue.h"
#include "rules/core/Coord.h"
#include "rules/encounter/HudPresenter.h"
#include "screens/presentation/board/HeatMapAnimationSettings.h"
#include "stage/Node.h"

namespace Trovane {

class EncounterView;
class HeatMapBar;

/// The board's live backdrop: bars that follow the attack and the multiplier that each column has gained in this
/// scoring. They stand while the score board is on show, and sink when a panel covers it.
class HeatMapPanel : public Node, public HudPresenter {
 public:
  /// Three to a column, so that one stands on each peak.
  static constexpr std::size_t BarsPerRow = 3 * ColumnCount;
  using Bars = std::array<HeatMapBar*, BarsPerRow>;

  explicit HeatMapPanel(EncounterView& view);

  const Bars& AtkBars() const { return _atk.Bars; }
  const Bars& MultBars() const { return _mult.Bars; }

  void EnableScaleDownMode();
  void DisableScaleDownMode() { _isScalingDown = false; }

  void StartScoreboardGlow() override { DisableScaleDownMode(); }
  /// The bars go down with the board's texts too: the tray has left and the next panel is not yet up, and they must
  /// not stand up over the empty bottom of the screen meanwhile.
  void ResetScoreText() override { EnableScaleDownMode(); }

 protected:
  void Update(float deltaTime) override;

 private:
  using ColumnValues = std::array<BigValue, ColumnCount>;

  /// A ring that spreads both ways from a column that has gained.
  struct RippleEffect {
    float OriginX = 0;
    float InitialAmplitude = 0;
    float Age = 0;
    float Amplitude = 0;
  };

  struct Row {
    float WaveOffset = 0;
    ColumnValues Previous{};
    /// Valleys and peaks in turn, evenly spaced from the board's left edge to its right.
    std::array<float, 2 * ColumnCount + 1> Keys{};
    std::vector<RippleEffect> Ripples{};
    HeatMapPanel::Bars Bars{};
    std::array<float, BarsPerRow> ScaleDownOffsets{};

    float CurveAt(float x) const;
  };

  void AddBars(Row& row, Color color, float shift);
  void FollowHalfHide();
  void FollowTips();
  float Scaled(float value, float multMax) const;
  float RippleAmplitude() const;
  void RebuildCurve(Row& row, const ColumnValues& values, const BigValue& fullValue);
  void AgeRipples(Row& row, float deltaTime) const;
  float RippleHeightAt(const Row& row, float x) const;
  /// Each call also moves the wave on a little.
  float WaveAt(const Row& row, float x, float deltaTime);
  void RaiseBars(Row& row, float deltaTime);
  void SinkBars(Row& row, float deltaTime);

  EncounterView& _view;
  HeatMapAnimationSettingsSO _settings;
  Row _atk;
  Row _mult;
  float _currentTributeRatio = 0;
  float _phaseOffset = 0;
  bool _isScalingDown = false;
  bool _wasHalfHidden = false;
  bool _wasTipShown = false;
  bool _wasScalingDownBeforeTip = false;
};

}  // namespace Trovane
