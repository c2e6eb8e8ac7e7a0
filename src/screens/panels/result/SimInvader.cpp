#include "screens/panels/result/SimInvader.h"

#include <algorithm>
#include <cmath>

#include "screens/common/ResourceHolders.h"
#include "screens/common/SoundPlayer.h"
#include "screens/common/Theme.h"
#include "stage/Image.h"
#include "stage/Panel.h"
#include "stage/Shapes.h"
#include "stage/Stage.h"

namespace Trovane {
namespace {

/// The playback's screen is narrow, so the swarm drifts at less than the usual 50 a second to stay on it.
constexpr float DriftSpeed = 22;

EntityName LookOf(SimInvaderKind kind) {
  return kind == SimInvaderKind::Normal    ? EntityName::Migo
         : kind == SimInvaderKind::Shooter ? EntityName::Swarmer
                                           : EntityName::Broodmother;
}

/// A whole number from `low` up to but not including `high`.
float Whole(Stage& stage, int low, int high) {
  return std::min(std::floor(stage.CosmeticRandom(static_cast<float>(low), static_cast<float>(high))),
                  static_cast<float>(high - 1));
}

}  // namespace

// Every draw of a sim invader is for looks, from the stage's cosmetic generator and not the shared one, so that a
// playback on the screen leaves the shared generator as one without a screen does.
SimInvader::SimInvader(SimInvaderKind kind, Vec2 position)
    : _picture(Add<Image>(PictureOf(LookOf(kind)), kind == SimInvaderKind::Bomber ? 62 : 46).Scaled(0)),
      _startY(position.y),
      _randomStart(GetStage().CosmeticRandom(1, 3)) {
  At(position);
  Start(Spawn());
}

Routine SimInvader::Spawn() {
  co_await WaitForSeconds(GetStage().CosmeticRandom(0, 0.5F));
  SoundPlayer::PlaySound(SoundName::D_SimdroneSpawn);
  PopIn(_picture, 0.4F);
  co_await WaitForSeconds(0.9);
  _isMoving = true;
}

void SimInvader::Update(float deltaTime) {
  if (!_isMoving) return;
  Position.x += DriftSpeed * (1 + _randomStart / 3) * deltaTime;
  Position.y = _startY + 10 * std::sin(_randomStart + static_cast<float>(Clock().Time()) * (1 + 0.1F * _randomStart));
}

Routine SimInvader::ShootDown(Vec2 launchPad) {
  Stage& stage = GetStage();
  SoundPlayer::PlaySound(SoundName::P_ExpClimb);
  const Vec2 start = launchPad + Vec2{Whole(stage, -5, 5), Whole(stage, -5, 5)};
  auto& rocket = Add<Panel>(Look::Disc(Palette::Gold)).Sized({9, 9}).At(start - Position);
  Sparkle(*Parent(), start, Palette::Gold, 5, 90);
  SoundPlayer::PlaySound(SoundName::D_SimrocketLaunch);
  co_await WaitForSeconds(0.1);
  auto& trail = rocket.Add<Trail>(7.0F, Palette::Danger);
  co_await rocket.TweenJump({0, 0}, Whole(stage, -40, 40), 1, 0.7F).Ease(InQuad);
  SoundPlayer::PlaySound(SoundName::D_SimdroneExplode);
  trail.IsEmitting = false;
  _isMoving = false;
  Sparkle(*Parent(), Position, Palette::GoldShade, 16);
  _picture.SetActive(false);
  rocket.SetActive(false);
  co_await WaitForSeconds(1);
  Destroy();
}

Routine SimInvader::Dive(Vec2 planet) {
  Stage& stage = GetStage();
  co_await WaitForSeconds(stage.CosmeticRandom(0, 0.8F));
  _isMoving = false;
  _picture.TweenRotation(-50, 0.3F);
  SoundPlayer::PlaySound(SoundName::P_MoveWoosh);
  const Vec2 aim = planet + Vec2{stage.CosmeticRandom(-5, 0), stage.CosmeticRandom(-5, 5)};
  co_await TweenJump(aim, Whole(stage, -5, 5), 1, 0.8F);
  SoundPlayer::PlaySound(SoundName::D_SimdroneExplode);
  co_await WaitForSeconds(0.4);
  Alpha = 0;
  co_await WaitForSeconds(1);
  Destroy();
}

}  // namespace Trovane
