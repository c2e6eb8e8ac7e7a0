/*
 * Shows the score and the multiplier through a BigCounter each and merges them into a total that a
 * third one drains to zero. UpdateUI starts the first two counts; the counters report their
 * waiting times to one shared timer, which Update runs down and on which CombineScore and
 * FinishCombine wait. CombineScore leaves a loop of bullets running that FinishCombine ends, so
 * the second must follow the first. ResetScoreText then brings back the pair of texts that
 * CombineScore hid.
 */
#include "screens/presentation/score/ScoreBoard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "rules/encounter/EncounterController.h"
#include "screens/common/LocalizationUtils.h"
#include "screens/common/SoundPlayer.h"
#include "screens/common/Theme.h"
#include "screens/presentation/BottomPanelView.h"
#include "screens/presentation/EncounterLayout.h"
#include "screens/presentation/board/BulletController.h"
#include "screens/presentation/board/GridView.h"
#include "screens/presentation/board/HeatMapPanel.h"
#include "stage/Image.h"
#include "stage/Panel.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

constexpr TextStyle Digits{.Size = 58, .Bold = true, .Wraps = false, .Outline = {Palette::Ink, 6}};
constexpr float TextGap = 22;
/// The texts sit this much lower while a turn is scored, out of the way of the star above them.
constexpr float ScoringDrop = 60;
constexpr float MaxGlowSpeed = 3;

constexpr CountRules ScoreCount{
    .AbsoluteMantissas = true, .Signs = CountRules::SignsIn::AllSteps, .NegativeInfinity = "-INFINITY"};
// A multiplier of one rests as "1.0", the text at which the label is hidden.
constexpr CountRules MultCount{
    .Rest = CountRules::RestAt::TargetOne, .Direct = CountRules::DirectWhen::TargetSmall, .DirectInTenths = true};
// This count only drains a total to zero, so the shown value picks the route and zero has nothing
// to drain. Without a cap text, even a total at the cap can fall.
constexpr CountRules TotalCount{.Rest = CountRules::RestAt::ShownZero,
                                .Direct = CountRules::DirectWhen::ShownSmall,
                                .DirectSeconds = 1,
                                .SweepSeconds = 1,
                                .Infinity = ""};

}  // namespace

StellarVisScoreBoard::StellarVisScoreBoard(EncounterView& view)
    : _view(view),
      _visualizer(Add<StellarVisualizerController>(view)),
      _scoreboardGlow(Add<Panel>(Look::Light(Palette::Attack.WithAlpha(0.22F), 90)).Sized({400, 90}).Faded(0)),
      _combineGlow(Add<Panel>(Look::Light(Palette::Gold.WithAlpha(0.8F), 70)).Sized({380, 90}).Hidden()),
      _texts(Add<RowLayout>(TextGap)),
      _scoreText(_texts.Add<Label>("0", Digits.WithColor(Palette::Attack))),
      _multText(_texts.Add<Label>("", Digits.WithColor(Palette::Danger)).Hidden()),
      _totalText(Add<Label>("", Digits.WithSize(70).WithColor(Palette::Gold)).Hidden()),
      _score(*this, ScoreCount, 0, [this](const std::string& text) { _scoreText.SetText(text); }),
      _mult(*this, MultCount, 1,
            [this](const std::string& text) {
              _multText.SetText("X " + text);
              // The text comes with the marks of the selected language, so a multiplier of one may read "1,0".
              _multText.SetActive(text != LocalNumber("1.0"));
            }),
      _total(*this, TotalCount, 0, [this](const std::string& text) { _totalText.SetText(text); }) {
  // One timer serves all three, and a new tween overwrites what is left of an earlier wait instead
  // of adding to it.
  for (BigCounter* counter : {&_score, &_mult, &_total})
    counter->Timed = [this](float seconds) { _countTimer = seconds; };
  Faded(0);
  ResetScoreText();
  _texts.Position.y = EncounterLayout::ScoreBoard.Center.y;
  StopScoreboardGlow();
  view.AddHudPart(*this);
}

void StellarVisScoreBoard::Update(float deltaTime) {
  // Drawn from the first launch on; the bottom panels cover it, and half hiding one shows it again.
  if (const ABottomPanelView* panel = _view.ShownBottomPanel(); panel != nullptr && panel->IsHalfHidden()) Alpha = 1;
  _countTimer -= deltaTime;
  // The exchange stores the new phase as it compares, so a slide starts once per change and not on
  // every frame.
  if (const Phase phase = _view.Encounter().CurrentPhase(); phase != std::exchange(_phase, phase))
    SlideScoreText(phase == Phase::Scoring);
  // The total and both glows copy the row's height, so a slide needs to move only the row.
  _totalText.Position.y = _combineGlow.Position.y = _scoreboardGlow.Position.y = _texts.Position.y;
  // A long pair shrinks to stay inside the board.
  _texts.Scaled(std::min(1.0F, EncounterLayout::ScoreBoard.Size.x / std::max(_texts.Size().x, 1.0F)));
  UpdateGlow(deltaTime);
}

void StellarVisScoreBoard::SlideScoreText(bool isDown) {
  _slide.Kill();
  _slide = _texts.TweenMoveY(EncounterLayout::ScoreBoard.Center.y - (isDown ? ScoringDrop : 0), 0.3F).Ease(Linear);
}

void StellarVisScoreBoard::StartScoreboardGlow() {
  Alpha = 1;
  // A stop that is still easing out would otherwise finish later and switch off the glow started
  // here.
  _glowSpeedTween.Kill();
  _glowSpeed = 1;
  _glowTime = 0;
  _isGlowPlaying = true;
  SpawnMiniDice();
}

void StellarVisScoreBoard::OnAtkGained(const BigValue& /*amount*/) { UpdateGlowSpeed(); }
void StellarVisScoreBoard::OnMultGained(const BigValue& /*amount*/) { UpdateGlowSpeed(); }

// It throbs fastest once the turn is worth twice the target.
void StellarVisScoreBoard::UpdateGlowSpeed() {
  // A ratio of 1 gives 0.5 and so speed 2; from a ratio of 2 on, the speed stays at 3.
  const float ratio = std::clamp(_view.Encounter().Model().GetCurrentTributeRatio() * 0.5F, 0.0F, 1.0F);
  _glowSpeed = 1 + ratio * (MaxGlowSpeed - 1);
}

void StellarVisScoreBoard::StopScoreboardGlow() {
  _glowSpeedTween.Kill();
  _glowSpeedTween = TweenField(_glowSpeed, 1, 1.5F).OnComplete([this] {
    _glowTime = 0;
    _isGlowPlaying = false;
  });
}

// The glow's animation is a throb whose first frame is unlit.
void StellarVisScoreBoard::UpdateGlow(float deltaTime) {
  // Adding up time multiplied by speed lets the speed change without a jump in the throb.
  if (_isGlowPlaying) _glowTime += deltaTime * _glowSpeed;
  const float phase = std::sin(5 * _glowTime);
  _scoreboardGlow.Alpha = _isGlowPlaying ? 1 : 0;
  _scoreboardGlow.Scaled(1 + 0.15F * phase);
}

void StellarVisScoreBoard::UpdateUI(EncounterValue counter) {
  const EncounterModel& model = _view.Encounter().Model();
  if (counter == EncounterValue::CurrentScore) _score.CountTo(model.GetBigDoubleValue(counter));
  if (counter == EncounterValue::GlobalMult) _mult.CountTo(model.GetBigDoubleValue(counter));
  if (counter == EncounterValue::MiniDice) SpawnMiniDice();
}

WaitInstruction StellarVisScoreBoard::CountsEnded() const {
  // Each step of a count refills the timer, so this holds only when no tween has started for the
  // announced time and a tenth of a second more.
  return WaitUntil([this] { return _countTimer < -0.1F; });
}

Routine StellarVisScoreBoard::CombineScore(BigValue total) {
  // The texts must be final before their widths set the gap below.
  co_await CountsEnded();
  co_await WaitForSeconds(0.2);
  _combineGlow.Faded(0).SetActive(true);
  _combineGlow.TweenAlpha(1, 0.3F);
  // A multiplier of one is hidden, so a lone score shakes instead. With widths of 200 and 100 the
  // gap shrinks to -150, which puts both centres 100 from the row's left edge.
  if (_multText.IsActive()) {
    // The two stand in one centred row, not at marks of their own, so they fly together by closing its gap: they meet
    // in its middle, where the total shows.
    _texts.TweenField(_texts.Gap, -(_scoreText.Size().x + _multText.Size().x) / 2, 0.3F).Ease(InBack);
  } else {
    _scoreText.ShakePosition(0.3F, 1);
  }
  SoundPlayer::PlaySound(SoundName::D_CombineScore);
  co_await WaitForSeconds(0.3);

  _combineGlow.Sequence().Append(_combineGlow.TweenScale(1.1F, 0.2F)).Append(_combineGlow.TweenScale(1, 0.1F));
  _combineGlow.TweenAlpha(0, 0.3F);
  _totalText.SetText(FormatScore(total, "INFINITY+"));
  // Take writes no text, hence the SetText before it. Without it the drain to zero would start
  // from the counter's old value, and from zero it would end at once.
  _total.Take(total);
  _totalText.SetActive(true);
  _texts.SetActive(false);
  if (total != 0) co_await WaitForSeconds(1);

  _combineGlow.SetActive(false);
  // Set before the bullets start, since their loop tests it first.
  _isCounting = true;
  Start(SpawnScoreBullets());
  _visualizer.ResetForNewTurn();
  StopScoreboardGlow();
  _view.Find<HeatMapPanel>()->EnableScaleDownMode();
  _total.CountTo(0);
}

Routine StellarVisScoreBoard::FinishCombine() {
  co_await CountsEnded();
  _isCounting = false;
  co_await WaitForSeconds(0.5);
}

void StellarVisScoreBoard::ResetScoreText() {
  // A gap still closing would overwrite the one restored next.
  _texts.KillTweens();
  _texts.Gap = TextGap;
  _texts.SetActive(true);
  _totalText.SetActive(false);
  _combineGlow.SetActive(false);
}

Routine StellarVisScoreBoard::SpawnScoreBullets() {
  const Vec2 destination = EncounterLayout::ScorePanel.Center + Vec2{70, 38};
  BulletController& bullets = _view.Find<GridView>()->Bullets();
  while (_isCounting) {
    // The flag is tested before this wait, so one more bullet can leave after FinishCombine has
    // cleared it.
    co_await WaitForSeconds(GetStage().CosmeticRandom(0.01F, 0.02F));
    bullets.CreateBullet(_totalText.Position, destination, BulletType::Score);
  }
}

Node& StellarVisScoreBoard::AddMiniDice(int place) {
  // Places 0, 1 and 2 stand at -70, 0 and 70; place 3 shares the spot of place 0.
  return Add<Image>("icons/MiniDice", 42).At({70 * (place % 3 - 1), -178}).Scaled(0);
}

void StellarVisScoreBoard::SpawnMiniDice() {
  const int stock = _view.Encounter().Model().GetIntValue(EncounterValue::MiniDice);
  for (int place = 0; Handle<Node> & waiting : _waitingMiniDice) {
    // Fills only empty places below the stock, so repeated calls add no second die: a stock of 5
    // fills all three places, a stock of 1 only the first.
    if (place < stock && !waiting) {
      Node& die = AddMiniDice(place);
      die.TweenScale(1, 0.3F * _view.Encounter().SpeedUp).Ease(OutBack);
      waiting = die;
    }
    ++place;
  }
}

void StellarVisScoreBoard::LaunchMiniDice(int place, int column) {
  // The place is cleared at the throw, so a new die can wait there while this one flies. A place
  // past the array gets a die made on the spot.
  Node* waiting = place < std::ssize(_waitingMiniDice)
                      ? std::exchange(_waitingMiniDice[static_cast<std::size_t>(place)], nullptr).Get()
                      : nullptr;
  Node& die = waiting != nullptr ? *waiting : AddMiniDice(place);
  const float seconds = 0.3F * _view.Encounter().SpeedUp;
  die.Layer = Layers::Effects;
  SoundPlayer::PlaySound(SoundName::D_ThrowMiniDice);
  die.Sequence()
      .Append(die.TweenScale(1, seconds).Ease(OutBack))
      .Append(die.TweenJump(EncounterLayout::DicePreview(column).Center, 100, 1, seconds))
      .Join(die.TweenScale(0.7F, seconds))
      .Call([&die] { die.SetActive(false); })
      .Wait(0.2F)
      .Call([&die] { die.Destroy(); });
}

}  // namespace Trovane
