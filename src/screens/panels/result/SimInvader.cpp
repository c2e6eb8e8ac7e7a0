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

constexpr float DriftSpeed = 22;

EntityName LookOf(SimInvaderKind kind) {
  return kind == SimInvaderKind::Normal    ? EntityName::Migo
         : kind == SimInvaderKind::Shooter ? EntityName::Swarmer
                                           : EntityName::Broodmother;
}

}  // namespace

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
  Position.y =
      std::lerp(Position.y,
                _startY + 10 * std::sin(_randomStart + static_cast<float>(Clock().Time()) * (1 + 0.1F * _randomStart)),
                std::min(6 * deltaTime, 1.0F));
}

Routine SimInvader::ShootDown(Vec2 launchPad) {
  SoundPlayer::PlaySound(SoundName::P_ExpClimb);
  SoundPlayer::PlaySound(SoundName::D_SimrocketLaunch);
  Sparkle(*Parent(), launchPad, Palette::Gold, 5, 90);
  co_await WaitForSeconds(0.1);
  auto& rocket = Add<Panel>(Look::Disc(Palette::Gold)).Sized({9, 9}).At(launchPad - Position);
  rocket.Add<Trail>(7.0F, Palette::Danger);
  co_await rocket.TweenJump({0, 0}, GetStage().CosmeticRandom(-50, 50), 1, 0.7F).Ease(InQuad);
  Explode();
}

Routine SimInvader::Dive(Vec2 planet) {
  co_await WaitForSeconds(GetStage().CosmeticRandom(0, 0.8F));
  _isMoving = false;
  SoundPlayer::PlaySound(SoundName::P_MoveWoosh);
  _picture.TweenRotation(-50, 0.3F);
  co_await TweenJump(planet + Vec2{0, GetStage().CosmeticRandom(-30, 30)}, GetStage().CosmeticRandom(-40, 40), 1, 0.8F)
      .Ease(InQuad);
  Explode();
}

void SimInvader::Explode() {
  SoundPlayer::PlaySound(SoundName::D_SimdroneExplode);
  Sparkle(*Parent(), Position, Palette::GoldShade, 16);
  Destroy();
}

}  // namespace Trovane
