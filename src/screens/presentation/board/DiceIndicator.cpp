#include "screens/presentation/board/DiceIndicator.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "screens/common/LocalizationUtils.h"
#include "screens/common/Theme.h"
#include "stage/Ui.h"

namespace Trovane {
namespace {

constexpr float DieSide = 30;
/// The dice share the left of the strip, and grow smaller when there are many, so that none covers another.
constexpr float DiceCenterX = -22;
constexpr float DiceRoom = 60;
constexpr float PowerX = 30;
/// The number is drawn at its resting size, which stands for a scale of 1.3; while its column scores it grows to 2.
constexpr float ScoringPowerScale = 2 / 1.3F;

constexpr Color OrdinaryTint = 0x8fe6fa_rgb;
constexpr Color KrakenTint = 0xff9ad5_rgb;

/// From two dice up.
constexpr std::array<std::string_view, 5> DiceCountKeys{"DicePair", "DiceTriple", "DiceQuad", "DiceQuint",
                                                        "DiceSextet"};

}  // namespace

PhantomMark::PhantomMark(Color tint) {
  Tint = tint;
  for (float x = 0; Node * &ghost : _ghosts) {
    ghost = &Add<Image>("board/DiePhantom", 19).At({x, 0}).Hidden();
    Drift(*ghost, 3, 0.9F);
    x += 15;
  }
}

void PhantomMark::SetCount(int count) {
  _ghosts[0]->SetActive(count == 1 || count == 2);
  _ghosts[1]->SetActive(count == 2);
}

DiceIndicator::DiceIndicator(int face)
    : _facePicture(fmt::format("icons/Die{}", face)),
      _pulser(Add()),
      _beatGlow(_pulser.Add<Panel>(Look::Light(Palette::Attack.WithAlpha(0.5F), 14)).Sized({100, 40}).Faded(0)),
      // A dim die marks a column that no die will reach, as our look asks.
      _vacantDie(_pulser.Add<Image>(_facePicture, DieSide).Faded(0.4F)),
      _bumper(_pulser.Add().At({PowerX, 0})),
      // How many dice the column counts, written as a multiplier in the attack's colour instead of a number beside the
      // dice-power icon, which at this size read as a cookie.
      _power(
          _bumper.Add<Label>("", Look::Number.WithSize(22).WithColor(Palette::Attack).WithOutline({Palette::Ink, 2.5F}))
              .Sized({44, 32})),
      _phantoms(_pulser.Add<PhantomMark>(Color::White).At({-42, 16})),
      _pairHolder(Add().At({0, -33}).Hidden()),
      _pairLabel(_pairHolder.Add<Label>("", Look::Floating.WithSize(19).WithColor(Palette::Gold))) {
  for (Image*& die : _dice) die = &_pulser.Add<Image>(_facePicture, DieSide).Named("PreviewDie").Hidden();
  _bumper.Order = _phantoms.Order = 1;
}

void DiceIndicator::SetPreviewDice(const DicePreview& preview) {
  _phantoms.SetCount(preview.Phantom);
  const int total = preview.Dice + preview.Chrono;
  const bool hasName = total >= 2 && total - 2 < std::ssize(DiceCountKeys);
  _pairLabel.SetText(hasName ? LocalizeMisc(DiceCountKeys[static_cast<std::size_t>(total - 2)]) : "");

  const bool withChrono = preview.ChronoJoins && preview.Dice + preview.Phantom >= 1;
  const int shown = std::min(withChrono ? total : preview.Dice, MostDiceShown);
  const float side = shown > 1 ? std::min(DieSide, DiceRoom / static_cast<float>(shown)) : DieSide;
  const float left = shown > 1 ? DiceCenterX - side * static_cast<float>(shown - 1) / 2 : DiceCenterX + 4;
  _vacantDie.SetActive(shown == 0);
  for (int place = 0; Image * die : _dice) {
    const bool isChrono = place >= preview.Dice;
    const bool isKraken = place >= preview.Dice - preview.Kraken;
    die->SetActive(place < shown);
    die->SetPicture(isChrono ? "icons/DieChrono" : std::string_view(_facePicture));
    die->Tinted(isChrono ? Color::White : isKraken ? KrakenTint : OrdinaryTint);
    die->Scaled(side / DieSide).At({left + side * static_cast<float>(place++), 0});
  }
}

bool DiceIndicator::SetDicePower(int dicePower) {
  const int previous = std::exchange(_currentDicePreview, dicePower);
  if (dicePower == previous) return false;
  _power.SetText(dicePower > 0 ? fmt::format("x{}", dicePower) : "");
  _vacantDie.At({dicePower > 0 ? DiceCenterX : 0, 0});
  if (dicePower > std::max(previous, 0)) {
    _bumper.KillTweens();
    _bumper.Sequence().Append(_bumper.TweenScale(1.1F, 0.1F)).Append(_bumper.TweenScale(1, 0.1F));
  }
  return true;
}

void DiceIndicator::SetScoring(bool isScoring) {
  _power.CompleteTweens();
  _power.TweenScale(isScoring ? ScoringPowerScale : 1, 0.2F).Ease(isScoring ? OutBack : OutQuad);
  _pairHolder.SetActive(isScoring);
}

void DiceIndicator::Pulse(float delay) {
  _pulser.Sequence()
      .Wait(delay)
      .Append(_pulser.TweenScale(1.15F, 0.05F))
      .Join(_beatGlow.TweenAlpha(1, 0.05F))
      .Append(_pulser.TweenScale(1, 0.2F))
      .Join(_beatGlow.TweenAlpha(0, 0.2F));
}

Vec2 DiceIndicator::GetDiceJumpPosition() const { return ToWorld(_dice.front()->Position); }

}  // namespace Trovane
