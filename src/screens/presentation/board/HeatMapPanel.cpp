/*
 * Turns each column's attack and multiplier into two rows of bars that wave, ripple when a column
 * gains, and sink out of the way on demand. Every frame the mode is settled first, then the
 * model's values become a curve of peaks and valleys, and last each row either rises to its curve
 * or sinks. The bars only receive targets, glow and sparks, and ease towards them on their own.
 * Both rows share one wave phase and the tribute ratio, which strengthens the effects as the score
 * nears its target.
 */
#include "screens/presentation/board/HeatMapPanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "rules/encounter/EncounterController.h"
#include "rules/panels/TipManager.h"
#include "screens/common/Theme.h"
#include "screens/presentation/BottomPanelView.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/EncounterView.h"
#include "screens/presentation/board/HeatMapBar.h"

namespace Trovane {
namespace {

constexpr Vec2 BarSize{15, 330};
constexpr float Floor = EncounterLayout::DicePreview(0).Center.y - 20;
/// Scores outgrow any float; shares stop here.
constexpr double LargestShare = 1e30;

/// From 0 at the board's left edge to 1 at its right.
float MiddleOf(std::size_t index, std::size_t count) {
  return (static_cast<float>(index) + 0.5F) / static_cast<float>(count);
}

/// Where a bar stands across the board, from its own position.
float PlaceOf(const HeatMapBar& bar) {
  const float width = EncounterLayout::Board.Size.x;
  return (bar.Position.x - (EncounterLayout::Board.Center.x - width / 2)) / width;
}

}  // namespace

// `Previous` starts with the model's present values, so that gains made before the panel existed
// send out no ripples on the first frame.
HeatMapPanel::HeatMapPanel(EncounterView& view)
    : _view(view),
      _atk{.Previous = view.Encounter().Model().AtkPerCol},
      _mult{.WaveOffset = _settings.SineOffset, .Previous = view.Encounter().Model().MultPerCol} {
  AddBars(_atk, Palette::Attack, -9);
  AddBars(_mult, Palette::Danger, 9);
  view.AddHudPart(*this);
  Listen(view.BottomPanelShown, [this] { EnableScaleDownMode(); });
}

void HeatMapPanel::AddBars(Row& row, Color color, float shift) {
  for (std::size_t i = 0; i < BarsPerRow; ++i) {
    const float x = (MiddleOf(i, BarsPerRow) - 0.5F) * EncounterLayout::Board.Size.x + shift;
    row.Bars[i] = &Add<HeatMapBar>(_settings, color).Sized(BarSize).Pivoted(Align::Bottom).At({x, Floor});
  }
}

// Sinking starts from the heights the bars have now, so they don't jump. Calling this again while
// they sink is harmless to the picture, since it takes the present heights afresh.
void HeatMapPanel::EnableScaleDownMode() {
  for (Row* row : {&_atk, &_mult}) {
    std::ranges::transform(row->Bars, row->ScaleDownOffsets.begin(), &HeatMapBar::GetCurrentScale);
  }
  _isScalingDown = true;
}

void HeatMapPanel::FollowHalfHide() {
  const ABottomPanelView* panel = _view.ShownBottomPanel();
  const bool isHalfHidden = panel != nullptr && panel->IsHalfHidden();
  // The state is stored even without a panel, but the mode changes only while one is shown. A
  // panel that closes while half hidden therefore leaves the bars as they are.
  if (std::exchange(_wasHalfHidden, isHalfHidden) == isHalfHidden || panel == nullptr) return;
  if (isHalfHidden) {
    DisableScaleDownMode();
  } else {
    EnableScaleDownMode();
  }
}

void HeatMapPanel::FollowTips() {
  // A tip is read with the board in view: the bars sink out of the way of the dice marks, as under a panel.
  const bool isTipShown = _view.Encounter().Tips().IsShowingTip();
  if (std::exchange(_wasTipShown, isTipShown) == isTipShown) return;
  if (isTipShown) {
    // Remembered so that the tip's end raises the bars only if they stood before it; bars that
    // were already sinking stay down.
    _wasScalingDownBeforeTip = _isScalingDown;
    EnableScaleDownMode();
  } else if (!_wasScalingDownBeforeTip) {
    DisableScaleDownMode();
  }
}

void HeatMapPanel::Update(float deltaTime) {
  FollowHalfHide();
  FollowTips();
  const EncounterModel& model = _view.Encounter().Model();
  const BigValue target = model.GetBigDoubleValue(EncounterValue::TargetTributeScore);
  // Must come before the curves are rebuilt: a new ripple takes its starting amplitude from this
  // ratio.
  _currentTributeRatio = model.GetCurrentTributeRatio();
  RebuildCurve(_atk, model.AtkPerCol, target.Pow(1 / _settings.AtkScalingExponent) + _settings.AtkScalingBaseValue);
  RebuildCurve(_mult, model.MultPerCol, target.Pow(1 / _settings.MultScalingExponent));

  for (Row* row : {&_atk, &_mult}) {
    AgeRipples(*row, deltaTime);
    if (_isScalingDown) {
      SinkBars(*row, deltaTime);
    } else {
      RaiseBars(*row, deltaTime);
    }
  }
}

float HeatMapPanel::Scaled(float value, float multMax) const {
  return value * _settings.GetRatioMultiplier(_currentTributeRatio, multMax);
}

float HeatMapPanel::RippleAmplitude() const {
  return Scaled(_settings.RippleInitialAmplitude, _settings.RippleInitialAmplitudeMultMax);
}

void HeatMapPanel::RebuildCurve(Row& row, const ColumnValues& values, const BigValue& fullValue) {
  auto& keys = row.Keys;
  for (std::size_t column = 0; column < values.size(); ++column) {
    // Only a rise sends a ripple. A fall, as when the values are cleared, passes quietly but still
    // becomes the new `Previous`, so the next gain counts from there.
    if (values[column] > row.Previous[column])
      row.Ripples.push_back({MiddleOf(column, ColumnCount), RippleAmplitude()});
    // There is no target yet while a run is being set up.
    const double share = fullValue > 0 ? (values[column] / fullValue).ToDouble() : 0;
    keys[2 * column + 1] = static_cast<float>(std::clamp(share, -LargestShare, LargestShare));
  }
  row.Previous = values;

  // A valley is a share of its lower neighbour: between peaks of 0.9 and 0.6 it lies at 0.6 / 3 =
  // 0.2. The two outermost valleys have one neighbour, which is used for both sides.
  for (std::size_t valley = 0; valley < keys.size(); valley += 2) {
    const float left = keys[valley == 0 ? 1 : valley - 1];
    const float right = keys[valley + 1 == keys.size() ? valley - 1 : valley + 1];
    keys[valley] = std::min(left, right) / _settings.ValleyDivisor;
  }
  // Only shrinks: peaks of 2 and 1 become 1 and 0.5, while a row whose peaks are all below 1 keeps
  // its heights.
  const float tallest = std::max(std::ranges::max(keys), 1.0F);
  for (float& key : keys) key /= tallest;
}

// `x` must lie within 0 to 1. At exactly 1 the last pair of keys is used in full, which is why the
// index stops at the last but one.
float HeatMapPanel::Row::CurveAt(float x) const {
  const float place = x * static_cast<float>(Keys.size() - 1);
  const std::size_t key = std::min(static_cast<std::size_t>(place), Keys.size() - 2);
  return std::lerp(Keys[key], Keys[key + 1], glm::smoothstep(0.0F, 1.0F, place - static_cast<float>(key)));
}

void HeatMapPanel::AgeRipples(Row& row, float deltaTime) const {
  for (RippleEffect& ripple : row.Ripples) {
    ripple.Age += deltaTime;
    ripple.Amplitude =
        _settings.RippleMinAmplitude + ripple.InitialAmplitude * std::exp(-_settings.RippleDecay * ripple.Age);
  }
  // By then even the slowest has left the board.
  const float maxAge =
      (_settings.RippleWidth + 1) / (_settings.RippleSpeed * std::min(_settings.RippleSpeedMultMax, 1.0F));
  // Age has to end a ripple, because `RippleMinAmplitude` keeps its amplitude from ever fading to
  // nothing.
  std::erase_if(row.Ripples, [maxAge](const RippleEffect& ripple) { return ripple.Age > maxAge; });
}

float HeatMapPanel::RippleHeightAt(const Row& row, float x) const {
  const float speed = Scaled(_settings.RippleSpeed, _settings.RippleSpeedMultMax);
  float height = 0;
  for (const RippleEffect& ripple : row.Ripples) {
    // Distance from the nearer crest, as the ring runs both ways. At speed 3 and age 0.1 the
    // crests are 0.3 from the origin, so a bar 0.225 away is 0.075 off and, with a width of 0.15,
    // gets half the amplitude.
    const float distance = std::abs(std::abs(x - ripple.OriginX) - speed * ripple.Age);
    height += ripple.Amplitude * std::max(1 - distance / _settings.RippleWidth, 0.0F);
  }
  return std::min(height, RippleAmplitude());
}

float HeatMapPanel::WaveAt(const Row& row, float x, float deltaTime) {
  // The phase moves on with each bar asked about, not once a frame, so the number of calls sets
  // the wave's pace. Dropping whole turns leaves the sine unchanged and keeps the phase small.
  _phaseOffset =
      std::fmod(_phaseOffset - deltaTime * Scaled(_settings.SineSpeed, _settings.SineSpeedMultMax) / 60, 1.0F);
  const float turns = _phaseOffset + _settings.SineFrequency * x + row.WaveOffset;
  return Scaled(_settings.SineAmplitude, _settings.SineAmplitudeMultMax) *
         std::sin(2 * std::numbers::pi_v<float> * turns);
}

void HeatMapPanel::RaiseBars(Row& row, float deltaTime) {
  std::array<float, BarsPerRow> bases{};
  std::array<float, BarsPerRow> places{};
  for (std::size_t i = 0; i < BarsPerRow; ++i) {
    places[i] = PlaceOf(*row.Bars[i]);
    bases[i] = row.CurveAt(std::clamp(places[i], 0.0F, 1.0F)) + WaveAt(row, places[i], deltaTime);
  }
  // Needs every base first, hence the two loops. The ripple is added after this scaling, so it can
  // lift a bar above 1.
  const float tallest = std::max(std::ranges::max(bases), 1.0F);
  for (std::size_t i = 0; i < BarsPerRow; ++i) {
    HeatMapBar& bar = *row.Bars[i];
    const float ripple = RippleHeightAt(row, places[i]);
    bar.SetTargetScale(std::max(bases[i] / tallest, 0.0F) + ripple);
    // Without a ripple amplitude no ripple can stand, and nothing lights a bar.
    const float amplitude = RippleAmplitude();
    bar.SetGlow(amplitude > 0
                    ? Scaled(_settings.MaxGlow, _settings.GlowMultMax) * std::clamp(ripple / amplitude, 0.0F, 1.0F)
                    : 0);
    if (ripple <= _settings.RippleThreshMin) continue;
    const float span = _settings.RippleThreshMax - _settings.RippleThreshMin;
    // With the default thresholds a ripple of 0.25 gives (0.25 - 0.1) / 0.3 = 0.5, and so a burst
    // of 0.35 seconds.
    const float vigour = span != 0 ? std::clamp((ripple - _settings.RippleThreshMin) / span, 0.0F, 1.0F) : 0;
    bar.EmitParticles(std::lerp(_settings.EmissionDurationMin, _settings.EmissionDurationMax, vigour),
                      std::lerp(_settings.ParticleLifeMultMin, _settings.ParticleLifeMultMax, vigour));
  }
}

void HeatMapPanel::SinkBars(Row& row, float deltaTime) {
  for (std::size_t i = 0; i < BarsPerRow; ++i) {
    float& offset = row.ScaleDownOffsets[i];
    // Stops at -1, well below the floor, so that the wave added next cannot lift a sunken bar back
    // into view: with the default settings its amplitude is at most 0.3.
    offset = std::max(offset - _settings.ScaleDownRate * deltaTime, -1.0F);
    row.Bars[i]->SetTargetScale(WaveAt(row, static_cast<float>(i) / BarsPerRow, deltaTime) + offset);
  }
}

}  // namespace Trovane
