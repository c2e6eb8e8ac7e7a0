#include "screens/presentation/score/ScoreBoard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "rules/encounter/EncounterController.h"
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
constexpr float CountTime = 0.5F;

}  // namespace

StellarVisScoreBoard::StellarVisScoreBoard(EncounterView& view)
    : _view(view),
      _visualizer(Add<StellarVisualizerController>(view)),
      _scoreboardGlow(Add<Panel>(Look::Light(Palette::Attack.WithAlpha(0.22F), 90)).Sized({400, 90}).Faded(0)),
      _combineGlow(Add<Panel>(Look::Light(Palette::Gold.WithAlpha(0.8F), 70)).Sized({380, 90}).Faded(0)),
      _texts(Add<RowLayout>(TextGap)),
      _scoreText(_texts.Add<Label>("0", Digits.WithColor(Palette::Attack))),
      _multText(_texts.Add<Label>("", Digits.WithColor(Palette::Danger)).Hidden()),
      _totalText(Add<Label>("", Digits.WithSize(70).WithColor(Palette::Gold)).Hidden()),
      _score(*this, 0, [this](const BigValue& score) { _scoreText.SetText(FormatScore(score)); }),
      _mult(*this, 1,
            [this](const BigValue& mult) {
              const std::string text = FormatMult(mult);
              _multText.SetText("X " + text);
              _multText.SetActive(text != "1.0");
            }),
      _total(*this, 0, [this](const BigValue& total) { _totalText.SetText(FormatScore(total, "INFINITY+")); }) {
  Faded(0);
  view.AddHudPart(*this);
}

void StellarVisScoreBoard::Update(float deltaTime) {
  const ABottomPanelView* panel = _view.ShownBottomPanel();
  const bool isScoring = _view.Encounter().IsScoringPhase();
  const bool isShown = panel != nullptr ? panel->IsHalfHidden() : isScoring;
  Alpha = std::clamp(Alpha + (isShown ? 6 : -6) * deltaTime, 0.0F, 1.0F);
  _countTimer -= deltaTime;

  const float y = std::lerp(_texts.Position.y, EncounterLayout::ScoreBoard.Center.y - (isScoring ? 26 : 0),
                            std::min(10 * deltaTime, 1.0F));
  _texts.Position.y = _totalText.Position.y = _combineGlow.Position.y = _scoreboardGlow.Position.y = y;
  _texts.Scaled(std::min(1.0F, EncounterLayout::ScoreBoard.Size.x / std::max(_texts.Size().x, 1.0F)));
  UpdateGlow(deltaTime);
}

void StellarVisScoreBoard::StartScoreboardGlow() {
  _glowTime = 0;
  _scoreboardGlow.KillTweens();
  _scoreboardGlow.TweenAlpha(1, 0.3F);
  SpawnMiniDice();
}

// It throbs fastest once the turn is worth twice the target.
void StellarVisScoreBoard::UpdateGlow(float deltaTime) {
  constexpr float MaxGlowSpeed = 3;
  const float ratio = _view.Encounter().Model().GetCurrentTributeRatio();
  _glowTime += deltaTime * std::lerp(1.0F, MaxGlowSpeed, ratio > 0 ? std::min(ratio / 2, 1.0F) : 0);
  _scoreboardGlow.Scaled(1 + 0.15F * std::sin(5 * _glowTime));
}

void StellarVisScoreBoard::UpdateUI(EncounterValue counter) {
  const EncounterModel& model = _view.Encounter().Model();
  if (counter == EncounterValue::CurrentScore) Count(_score, model.GetBigDoubleValue(counter), 0);
  if (counter == EncounterValue::GlobalMult) Count(_mult, model.GetBigDoubleValue(counter), 1);
  if (counter == EncounterValue::MiniDice) SpawnMiniDice();
}

void StellarVisScoreBoard::Count(BigCounter& counter, const BigValue& target, int restValue) {
  if (target == restValue) return counter.Set(target);
  _countTimer = counter.CountTo(target, CountTime, 0.1F) + CountTime;
  Bump(&counter == &_score ? _scoreText : _multText, 0.12F);
}

WaitInstruction StellarVisScoreBoard::CountsEnded() const {
  return WaitUntil([this] { return _countTimer < -0.1F; });
}

Routine StellarVisScoreBoard::CombineScore(BigValue total) {
  co_await CountsEnded();
  co_await WaitForSeconds(0.2);
  _combineGlow.TweenAlpha(1, 0.3F);
  if (_multText.IsActive()) {
    _texts.TweenField(_texts.Gap, -(_scoreText.Size().x + _multText.Size().x) / 2, 0.3F).Ease(InBack);
  } else {
    _texts.ShakePosition(0.3F, 4);
  }
  SoundPlayer::PlaySound(SoundName::D_CombineScore);
  co_await WaitForSeconds(0.3);

  _combineGlow.TweenAlpha(0, 0.3F);
  _combineGlow.Sequence().Append(_combineGlow.TweenScale(1.1F, 0.2F)).Append(_combineGlow.TweenScale(1, 0.1F));
  _texts.SetActive(false);
  _total.Set(total);
  _totalText.SetActive(true);
  Bump(_totalText, 0.4F, 0.35F);
  if (total != 0) {
    Sparkle(*this, _totalText.Position, Palette::Gold, 36, 520);
    co_await WaitForSeconds(1);
    _countTimer = _total.CountTo(0, 1, 0);
    _bullets = Start(SpawnScoreBullets());
  }
  _visualizer.ResetForNewTurn();
  _scoreboardGlow.TweenAlpha(0, 1.5F);
  _view.Find<HeatMapPanel>()->EnableScaleDownMode();
}

Routine StellarVisScoreBoard::FinishCombine() {
  co_await CountsEnded();
  _bullets.Stop();
  co_await WaitForSeconds(0.5);
}

void StellarVisScoreBoard::ResetScoreText() {
  _texts.KillTweens();
  _texts.Gap = TextGap;
  _texts.SetActive(true);
  _totalText.SetActive(false);
}

Routine StellarVisScoreBoard::SpawnScoreBullets() {
  const Vec2 destination = EncounterLayout::ScorePanel.Center + Vec2{70, 38};
  BulletController& bullets = _view.Find<GridView>()->Bullets();
  for (Stage& stage = GetStage();;) {
    co_await WaitForSeconds(stage.CosmeticRandom(0.01F, 0.02F));
    bullets.CreateBullet(_totalText.Position + Vec2{stage.CosmeticRandom(-50, 50), 0}, destination, BulletType::Score);
  }
}

Node& StellarVisScoreBoard::AddMiniDice(int place) {
  auto& die = Add<Image>("icons/MiniDice", 42).At({70 * (place % 3 - 1), -178});
  PopIn(die, 0.3F * _view.Encounter().SpeedUp);
  return die;
}

void StellarVisScoreBoard::SpawnMiniDice() {
  const int stock = _view.Encounter().Model().GetIntValue(EncounterValue::MiniDice);
  for (int place = 0; Handle<Node> & waiting : _waitingMiniDice) {
    if (place < stock && !waiting) waiting = AddMiniDice(place);
    ++place;
  }
}

void StellarVisScoreBoard::LaunchMiniDice(int place, int column) {
  Node* waiting = place < std::ssize(_waitingMiniDice)
                      ? std::exchange(_waitingMiniDice[static_cast<std::size_t>(place)], nullptr).Get()
                      : nullptr;
  Node& die = waiting != nullptr ? *waiting : AddMiniDice(place);
  const float seconds = 0.3F * _view.Encounter().SpeedUp;
  die.Layer = Layers::Effects;
  SoundPlayer::PlaySound(SoundName::D_ThrowMiniDice);
  die.Sequence()
      .Wait(seconds)
      .Append(die.TweenJump(EncounterLayout::DicePreview(column).Center, 100, 1, seconds))
      .Join(die.TweenScale(0.7F, seconds))
      .Call([&die] { die.SetActive(false); })
      .Wait(0.2F)
      .Call([&die] { die.Destroy(); });
}

}  // namespace Trovane
