/*
 * Builds an invader's figure from layered nodes and animates it. What must bob together (picture,
 * shield and shock) hangs under one mediator node that Update moves, while shadow, stars and
 * charge marks hang on the figure itself and stay level. The setters copy state out of the model,
 * and Update and DrawPips work from those copies, so a changed model shows only after the setters
 * are called again. Flash and Update share a short freeze timer that holds the breathing still
 * after a hit.
 */
#include "screens/presentation/board/EntityFigure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "rules/core/EntityModel.h"
#include "screens/common/ResourceHolders.h"
#include "screens/common/Theme.h"
#include "stage/Particles.h"
#include "stage/Shapes.h"
#include "stage/Stage.h"
#include "stage/Ui.h"
#include "stage/draw/Painter.h"

namespace Trovane {
namespace {

constexpr float BobHeight = 5;
// Lengths are shares of the picture's side.
constexpr float BadgeSide = 0.36F;
// The picture's scale swings between 0.972 and 1.028 on each axis.
constexpr float BreathDepth = 0.028F;
constexpr float HitFlash = 0.8F;

Node& AddShadow(Node& parent, float side) {
  // The holder is what pulses, so that the disc can stay flattened.
  Node& holder = parent.Add().At({0, -0.44F * side});
  holder.Add<Panel>(Look::Light(Palette::Ink.WithAlpha(0.55F), 6)).Sized(Vec2{0.74F * side}).Scale.y = 0.22F;
  return holder;
}

// Starts at zero alpha to agree with _isShielded, which starts as false; SetShielded fades it from
// there.
Node& AddShield(Node& parent, float side) {
  Node& shield = parent.Add().Named("Shield").Faded(0);
  shield
      .Add<Panel>(PanelStyle{.Fill = Palette::Attack.WithAlpha(0.06F),
                             .FillBottom = Palette::Attack.WithAlpha(0.34F),
                             .Radius = 999,
                             .Border = 2.5F,
                             .BorderColor = 0xbdf1ff_rgb})
      .Sized(Vec2{1.1F * side});
  shield.Add<Image>("icons/Shield", BadgeSide * side).At(Vec2{-0.47F, -0.33F} * side);
  return shield;
}

Node& AddShock(Node& parent, float side) {
  Node& shock = parent.Add().Named("Shock").Hidden();
  // The flicker loops for good on the image, so SetShocked only has to switch the holder on and
  // off.
  shock.Add<Image>("board/Shock", 1.15F * side).TweenAlpha(0.45F, 0.12F).Loops(Tween::Forever, LoopMode::Yoyo);
  shock.Add<Particles>(ParticleStyle{.Colors = {Palette::Gold, Color::White},
                                     .Rate = 14,
                                     .Life = {0.15F, 0.3F},
                                     .Size = {3, 5},
                                     .Area = Vec2{0.7F * side}});
  return shock;
}

Particles& AddStars(Node& parent, float side) {
  auto& stars = parent.Add<Particles>(ParticleStyle{.Picture = "board/Twinkle",
                                                    .Colors = {Palette::Gold, Color::White},
                                                    .Rate = 5,
                                                    .Life = {0.7F, 1.1F},
                                                    .Size = {0.16F * side, 0.28F * side},
                                                    .Speed = {6, 16},
                                                    .Angle = {70, 110},
                                                    .Area = {1.05F * side, 0.8F * side},
                                                    .EndScale = 0.3F});
  return stars.Named("Stars").Hidden();
}

}  // namespace

// The footing lies at the bottom edge and the picture is pivoted at its own bottom, so a larger
// data scale or a breath makes it grow upwards from its feet. Members are initialised in the order
// of their declaration: _randomStart must stay ahead of _breath, and each parent node ahead of its
// children.
EntityFigure::EntityFigure(const EntityModel& entity, float side)
    : _data(GetEntityViewData(entity.EntityName())),
      _side(side),
      _randomStart(GetStage().CosmeticRandom(0, std::numbers::pi_v<float>)),
      _breath(2 * _randomStart),
      _shadow(AddShadow(*this, side)),
      _mediator(Add()),
      _footing(_mediator.Add().At({0, -side / 2})),
      _picture(_footing.Add<Image>(PictureOf(entity.EntityName()), side * _data.Scale).Pivoted(Align::Bottom)),
      _shield(AddShield(_mediator, side)),
      _shock(AddShock(_mediator, side)),
      _stars(AddStars(*this, side)) {
  Sized({side, side});
  AddChargeMarks(entity);
  // Comes after AddChargeMarks, since it also sets up the icon that is made there.
  SetCharge(entity);
  SetShielded(entity.IsShielded);
  SetConstellation(entity.Constellation != ArtifactName::None);
  // The setters above start fades and a shake; finishing them here lets a new figure appear in its
  // final state at once.
  _shield.CompleteTweens();
  if (_chargeIcon != nullptr) _chargeIcon->CompleteTweens();
}

void EntityFigure::AddChargeMarks(const EntityModel& entity) {
  Add<Drawing>([this](Painter& painter) { DrawPips(painter); }).At({0, -0.48F * _side});
  // For other kinds _chargeIcon stays null, which the constructor and SetCharge both check.
  if (!entity.HasFullChargeIcon) return;
  _chargeIcon = &Add<Image>("icons/Charge", BadgeSide * _side).At(Vec2{0.5F, 0.36F} * _side).Named("FullCharge");
}

void EntityFigure::DrawPips(Painter& painter) const {
  if (_maxCharge <= 0) return;
  const auto count = static_cast<float>(_maxCharge);
  // The pips shrink when there are many, so that the row keeps to the figure's width: with a side
  // of 100, 4 pips take a pitch of 19, but 10 pips take 10.
  const float pitch = std::min(0.19F * _side, _side / count);
  const float height = 0.085F * _side;
  painter.Box(Rect::Around({0, 0}, {pitch * count + 3, height + 5}), Look::Disc(Palette::Ink));
  for (int pip = 0; pip < _maxCharge; ++pip) {
    // Centres the row on zero: three pips at a pitch of 19 stand at -19, 0 and 19.
    const Vec2 center{pitch * (static_cast<float>(pip) - (count - 1) / 2), 0};
    painter.Box(Rect::Around(center, {pitch - 2, height}), Look::Disc(pip < _charge ? Palette::Gold : Palette::Border));
  }
}

void EntityFigure::SetShielded(bool isShielded) {
  // A repeated call with the same state leaves a fade that is under way alone.
  if (std::exchange(_isShielded, isShielded) == isShielded) return;
  _shield.KillTweens();
  _shield.TweenAlpha(isShielded ? 1 : 0, 0.1F);
}

void EntityFigure::SetShocked(bool isShocked) {
  _shock.SetActive(isShocked);
  _picture.Effects.Grey = isShocked ? 0.6F : 0;
}

void EntityFigure::SetConstellation(bool hasConstellation) { _stars.SetActive(hasConstellation); }

void EntityFigure::SetCharge(const EntityModel& entity) {
  _charge = entity.Charge;
  _maxCharge = entity.MaxCharge;
  // Kinds without the icon stop here, with their pips and breathing rate already updated, and
  // never get the gilding below.
  if (_chargeIcon == nullptr) return;

  const bool isFull = _charge == _maxCharge;
  // A full charge gilds the picture, where a drawn invader would change to its charged picture.
  _picture.Glow = {Palette::Gold.WithAlpha(0.55F), isFull ? 7.0F : 0.0F};
  // Ends an earlier shake and fade first. Otherwise a fade still running could pull the alpha back
  // down after it is set to 1 for a full charge.
  _chargeIcon->CompleteTweens();
  _chargeIcon->ShakePosition(0.2F, 1.0F);
  if (isFull) {
    _chargeIcon->Alpha = 1;
  } else {
    _chargeIcon->TweenAlpha(0, 0.2F);
  }
}

// Stops only the breathing, for 0.1 seconds; the bobbing goes on. The fade back from white starts
// when the shake completes, so the picture is still clearing for 0.1 seconds after the returned
// tween ends.
Tween EntityFigure::Flash(float shakeSeconds) {
  _frozenFor = 0.1F;
  _picture.KillTweens();
  _picture.TweenFlash(HitFlash, 0.01F);
  return _picture.ShakePosition(shakeSeconds, 10).OnComplete([this] { _picture.TweenFlash(0, 0.1F); });
}

// Clears the picture's running tweens first, so that an earlier flash does not compete with this
// one, and adds no fade back.
Tween EntityFigure::Whiten() {
  _picture.KillTweens();
  return _picture.TweenFlash(HitFlash, 0.05F);
}

void EntityFigure::Update(float deltaTime) {
  const double time = Clock().Time();
  // The random start sets both the phase and the speed, from 1 to about 1.31 radians a second, so
  // that figures side by side do not bob in step. A floatiness of 0 keeps the figure still.
  const float lift = _data.Floatiness * static_cast<float>(std::sin(_randomStart + time * (0.1 * _randomStart + 1)));
  _mediator.Position.y = BobHeight * lift;
  // The shadow shrinks as the figure rises: a lift of 1 raises it 5 units and scales the shadow to
  // 0.95.
  _shadow.Scaled(1 - 0.05F * lift);

  _frozenFor = std::max(_frozenFor - deltaTime, 0.0F);
  if (_frozenFor > 0) return;
  // It breathes while it idles, in place of the frames of an idle animation, and the fuller its charge, the faster.
  const float fullness = _maxCharge > 0 ? static_cast<float>(_charge) / static_cast<float>(_maxCharge) : 0;
  // The phase is added up frame by frame, not computed from the total time, so a change of charge
  // alters the pace without a jump. At 2 of 4 charges the rate is 4.5 radians a second, about 1.4
  // seconds a breath.
  _breath = std::fmod(_breath + deltaTime * (3 + 3 * fullness), 2 * std::numbers::pi_v<float>);
  const float swell = BreathDepth * std::sin(_breath);
  // Width and height move in opposite directions, which keeps the area nearly constant. This
  // overwrites the scale on every frame that is not frozen, so a lasting scale on the picture
  // would be lost; the data's scale goes into its size instead.
  _picture.Scale = {1 - swell, 1 + swell};
}

}  // namespace Trovane
